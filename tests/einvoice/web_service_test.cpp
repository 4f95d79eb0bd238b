/*
 * Checks the shared HTTP client and two services that use it, the exchange rate and the invoice
 * vendor, against a LocalService. The first tests call WebService directly and cover encoding,
 * faults, server identity and waiting. The later ones go through xgetCot and xEnvioUCFE and check
 * the address, the request and how the answer becomes a number. Sandbox variables set hosts, the
 * authority and the time limit, and are changed in the middle of a test to reach the failure
 * cases.
 */
#include "einvoice/http/web_service.h"
#include "einvoice/local_service.h"
#include "einvoice/services/cfe_vendor.h"
#include "einvoice/services/exchange_rate.h"
#include "support/printers.h"
#include "support/recorded_messages.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

class WebServices : public testing::Test {
protected:
    static QString call(const QString& host)
    {
        // The port 6440 applies when the host names none. A host such as localhost with its own
        // port keeps that port, as the first test expects.
        return WebService::create(serviceUrl("https", host, "/ws", 6440))
            .value()
            .callws("Action", "RUC", "año");
    }

    Sandbox sandbox;
    RecordedMessages shown;
    LocalService service{sandbox};
};

TEST_F(WebServices, SpeaksUtf8AndHandsOnFaultsButNoPartialAnswer)
{
    const QString host = QString{"localhost:%1"}.arg(service.port());
    service.answerWith("señal", LocalService::Behaviour::Faults);
    EXPECT_EQ(call(host), "señal");
    EXPECT_EQ(service.lastRequest().url, "https://" + host + "/ws");
    EXPECT_EQ(service.lastRequest().body, "año");

    service.answerWith("señal", LocalService::Behaviour::BreaksOff);
    EXPECT_EQ(call(host), "");
}

TEST_F(WebServices, SendsNothingToAServerWithAnotherNameOrAnUnknownAuthority)
{
    service.answerWith("ok");
    EXPECT_EQ(call("dgi.test"), "ok");
    EXPECT_EQ(call("impostor.test"), "");
    // The host that has just answered is refused once no authority is set. The count of one
    // request below shows that both refusals come before anything is sent.
    sandbox.setVariable("VARDEL_WS_CA", "");
    EXPECT_EQ(call("dgi.test"), "");
    EXPECT_EQ(service.requests().size(), 1);
}

TEST_F(WebServices, ASilentServerIsLeftAtTheTimeLimitOrWhenTheProgramEnds)
{
    service.answerWith("late", LocalService::Behaviour::StaysSilent);
    // The hook runs while the call waits, and its exception must pass through callws to the
    // caller. It is removed afterwards so that the second call can reach the time limit, which
    // gives an empty text instead.
    shown.whileWaiting = [] { throw ProgramEnd{}; };
    EXPECT_THROW(call("dgi.test"), ProgramEnd);

    shown.whileWaiting = nullptr;
    sandbox.setVariable("VARDEL_WS_TIMEOUT", "1");
    EXPECT_EQ(call("dgi.test"), "");
}

TEST_F(WebServices, TheExchangeRateIsReadWithAPoint)
{
    sessionSettings() = decimalComma;
    service.answerWith("<r><TCC>39.125000</TCC><TCC>1</TCC></r>");
    // The rate is read with a point although the session uses a decimal comma, and the first TCC
    // counts. The single date fills both ends of the requested range, escaped. Further down, an
    // unreadable answer gives 0, while a missing host gives -1 and a status line.
    EXPECT_EQ(xgetCot("2024-03-15<", "21"), 39.125_dec);
    const auto request = service.lastRequest();
    EXPECT_EQ(request.url, "https://bcu.test/wscotizaciones/servlet/awsbcucotizaciones");
    EXPECT_EQ(request.soapAction, "\"Cotizaaction/AWSBCUCOTIZACIONES.Execute\"");
    EXPECT_EQ(
        request.body,
        R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:cot="Cotiza">)"
        "\n<soapenv:Header/><soapenv:Body><cot:wsbcucotizaciones.Execute><cot:Entrada><cot:Moneda>"
        "<cot:item>2225</cot:item></cot:Moneda><cot:FechaDesde>2024-03-15&lt;</cot:FechaDesde>"
        "<cot:FechaHasta>2024-03-15&lt;</cot:FechaHasta><cot:Grupo>?</cot:Grupo></cot:Entrada>"
        "</cot:wsbcucotizaciones.Execute></soapenv:Body></soapenv:Envelope>");

    service.answerWith("<html>");
    EXPECT_EQ(xgetCot("2024-03-15", "21"), 0);
    sandbox.setVariable("VARDEL_BCU_HOST", "");
    EXPECT_EQ(xgetCot("2024-03-15", "21"), -1);
    EXPECT_EQ(shown.statusLines.size(), 1);
}

TEST_F(WebServices, TheWorkingDirectoryChoosesTheVendorsHost)
{
    sandbox.setVariable("VARDEL_VENDOR_ADDRESS", "http://vendor.test");
    xEnvioUCFE("<e>ñ</e>");
    const auto request = service.lastRequest();
    EXPECT_EQ(request.url, "http://vendor2.test/Inbox/CfeService.svc?singleWsdl");
    EXPECT_EQ(request.soapAction, "\"http://vendor.test/ucfe/inbox/webservice/ICfeService/Invoke\"");
    EXPECT_EQ(request.body, "<e>ñ</e>");

    // The word is found inside the directory's name whatever its case, which switches from the
    // second host to the first.
    sandbox.setVariable("VARDEL_VENDOR_FOLDER_WORD", "casa central");
    ASSERT_TRUE(QDir{}.mkdir("La CASA Central") && QDir::setCurrent("La CASA Central"));
    xEnvioUCFE("<e/>");
    EXPECT_EQ(service.lastRequest().url, "http://vendor1.test/Inbox/CfeService.svc?singleWsdl");

    sandbox.setVariable("VARDEL_VENDOR_HOST_1", "");
    EXPECT_EQ(xEnvioUCFE("<e/>"), -1);
    EXPECT_EQ(shown.statusLines.size(), 1);
}

TEST_F(WebServices, OnlyAReadableVendorCodeCounts)
{
    sessionSettings() = decimalComma;
    // The first CodRta counts, so 00 followed by 96 gives 0. Here the session's decimal comma does
    // apply: 1,5 is one and a half. Another letter case, a mention in plain text or an empty
    // element gives -1, the same as a missing host.
    const std::pair<QByteArray, Decimal> cases[] = {
        {"<r><CodRta>00</CodRta><CodRta>96</CodRta></r>", 0},
        {"<CodRta>1,5</CodRta>", 1.5_dec},
        {"", -1},
        {"<codrta>0</codrta>", -1},
        {"<Fault>Falta CodRta</Fault>", -1},
        {"<CodRta></CodRta>", -1},
    };
    for (const auto& [answer, code] : cases) {
        service.answerWith(answer);
        EXPECT_EQ(xEnvioUCFE("<e/>"), code) << answer.toStdString();
    }
    EXPECT_EQ(sessionSettings(), decimalComma);
}

} // namespace
} // namespace vardel::test
