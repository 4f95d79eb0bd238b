/*
 * Drives xcall and the query functions against a LocalService and checks both the request sent and
 * the result given back. A test sets the answer with answerWith, makes its call, then reads the
 * request through lastRequest, so a later call replaces what can be inspected. The fixture holds
 * an open certificate session, because requests are signed. Sandbox variables and marker files in
 * the working directory steer the target address, and RecordedMessages collects the status lines
 * and boxes of refused calls.
 */
#include "einvoice/certificate_session.h"
#include "einvoice/local_service.h"
#include "einvoice/services/tax_authority.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "lib/text/xml_scanning.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/tools.h"

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

const QString noComponent = "En este Puesto no ha sido Registrada la Biblioteca para consumir WebServices";

// Members are built from top to bottom and destroyed in reverse. The sandbox thus exists before
// the session writes its certificate files and before the service is built from it, and the
// session closes after the service is gone.
class TaxAuthority : public testing::Test {
protected:
    /// Expects a signed request for that operation, and gives what its body element holds.
    QByteArray sentTo(const QString& url, const QString& action, const QByteArray& bodyElement) const
    {
        const auto request = service.lastRequest();
        EXPECT_EQ(request.url, url);
        EXPECT_EQ(request.soapAction, "\"http://dgi.gub.uyaction/" + action + '"');
        EXPECT_EQ(request.contentType, "text/xml; charset=utf-8");
        EXPECT_TRUE(request.signatureVerifies) << request.body.toStdString();
        return getValue(gettoken(request.body, bodyElement, 1));
    }

    QByteArray querySent(const QByteArray& name) const
    {
        return sentTo("https://dgi.test:6440/efactura/ws_consultas", "AWS_eFactura_Consultas." + name,
                      "dgi:WS_eFactura_Consultas." + name);
    }

    Sandbox sandbox;
    RecordedMessages shown;
    TestSession session;
    LocalService service{sandbox};
};

TEST_F(TaxAuthority, TheEnvelopeHasExactlyTheFixedLayout)
{
    const QByteArray oasis = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-";
    const QByteArray signature = R"(xmlns="http://www.w3.org/2000/09/xmldsig#")";
    const QByteArray tokenType = R"(ValueType=")" + oasis + R"(x509-token-profile-1.0#X509v3")";
    const QByteArray namespaces =
        R"(xmlns:dgi="http://dgi.gub.uy" xmlns:s="http://schemas.xmlsoap.org/soap/envelope/")"
        R"( xmlns:u=")" +
        oasis + R"(wssecurity-utility-1.0.xsd")";
    const QByteArray body =
        "<s:Body " + signature + ' ' + namespaces +
        R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"
        R"( u:Id="TheBody"><dgi:WS_eFactura.EFACRECEPCIONSOBRE><dgi:Datain><dgi:xmlData>&lt;a b="1"/&gt;)"
        "</dgi:xmlData></dgi:Datain></dgi:WS_eFactura.EFACRECEPCIONSOBRE></s:Body>";
    // Built after the body because it holds the SHA-1 digest of exactly those bytes. It is signed
    // in its turn, so its empty elements have start and end tags, as canonical XML requires. The
    // openssl program computes both values, which keeps them independent of the code under test.
    const QByteArray signedInfo =
        "<SignedInfo " + signature +
        R"(><CanonicalizationMethod Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"></CanonicalizationMethod>)"
        R"(<SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"></SignatureMethod>)"
        R"(<Reference URI="#TheBody"><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1">)"
        "</DigestMethod><DigestValue>" +
        openssl({"dgst", "-sha1", "-binary"}, body).toBase64() + "</DigestValue></Reference></SignedInfo>";
    // Joined with a line feed between entries and none at the end. The breaks fall outside the
    // body and SignedInfo, so they change neither the digest nor the signature.
    const QByteArrayList lines{
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        "<s:Envelope " + namespaces + ">",
        R"(<s:Header><o:Security xmlns:o=")" + oasis + R"(wssecurity-secext-1.0.xsd">)",
        R"(<o:BinarySecurityToken u:Id="TheX509Certificate" )" + tokenType + R"( EncodingType=")" + oasis +
            R"(soap-message-security-1.0#Base64Binary">)" + session.certificateBase64.toLatin1() +
            "</o:BinarySecurityToken>",
        "<Signature " + signature + ">" + signedInfo,
        "<SignatureValue>" + openssl({"dgst", "-sha1", "-sign", "empresa.key"}, signedInfo).toBase64() +
            "</SignatureValue>",
        "<KeyInfo><o:SecurityTokenReference><o:Reference " + tokenType + R"( URI="#TheX509Certificate"/>)",
        "</o:SecurityTokenReference></KeyInfo></Signature>",
        "</o:Security></s:Header>",
        body,
        "</s:Envelope>",
    };

    xcall("sobre", R"(<a b="1"/>)");

    EXPECT_EQ(service.lastRequest().body, lines.join('\n'));
}

TEST_F(TaxAuthority, ReceptionGetsTheDocumentIntactAndGivesItsAnswerInUtf8)
{
    // The issuer's name brings characters above 127; the rest would not survive without escaping.
    const QByteArray document = "<!-- Ł -->\r\n" + xCryptoSign(1, "<CFE>A &amp; B &lt; C</CFE>", "CFE");
    // The first of the two xmlData elements is the answer. It comes back with its own tags and its
    // escaped less-than signs restored, while the escaped greater-than sign stays as it is.
    service.answerWith("<r><xmlData>&lt;Ack>Señal &gt; 1&lt;/Ack></xmlData><xmlData>2</xmlData></r>");
    const std::pair<QString, QByteArray> operations[] = {{"sobre", "EFACRECEPCIONSOBRE"},
                                                         {"Reporte", "EFACRECEPCIONREPORTE"},
                                                         {"ESTADO", "EFACCONSULTARESTADOENVIO"}};

    for (const auto& [operation, name] : operations) {
        EXPECT_EQ(xcall(operation, document), "<xmlData><Ack>Señal &gt; 1</Ack></xmlData>");
        EXPECT_NE(sentTo("https://dgi.test/efactura/ws_efactura", "AWS_EFACTURA." + name,
                         "dgi:WS_eFactura." + name),
                  "");
        // xmllint parses the request and undoes the escaping itself, so this compares what an
        // independent XML reader gets, carriage return included. It ends its output with a line
        // feed, hence the one added to the document.
        const QString path = "string(//*[local-name()='Datain']/*[local-name()='xmlData'])";
        EXPECT_EQ(runTool("xmllint", {"--xpath", path, "-"}, service.lastRequest().body).output,
                  document + '\n');
    }
}

TEST_F(TaxAuthority, EachQueryBuildsItsPayloadAndTakesItsAnswer)
{
    const QByteArray cfe =
        "<dgi:TipoCFE>111</dgi:TipoCFE><dgi:Serie>Ñ&amp;&lt;</dgi:Serie><dgi:Nro>13</dgi:Nro>";
    // Each row pairs a call with the payload it must send and the answer element it must pick.
    // Trimming differs by argument: the series loses its outer blanks, but xDiaCFE keeps the
    // issuer "21 " and xRespRep keeps its leading blank. The number 12.5 goes out as 13, so it is
    // rounded, not cut. The last row hands xcall ready XML, which is wrapped without being
    // escaped.
    const struct {
        std::function<QByteArray()> call;
        QByteArray name, wrapper, payload, answer;
    } queries[] = {
        {[] { return xStatCFE(111, " Ñ&< ", 12.5_dec); }, "EFACCONSULTARESTADOCFE", "Cfeid", cfe,
         "Ackconsultaestadocfe"},
        {[] { return xEnviosCFE(111, "Ñ&<", 13); }, "EFACCONSULTARENVIOSCFE", "Cfeid", cfe,
         "Ackconsultaenvioscfe"},
        {[] { return xStatRep(" 2024-03-15 ", " 2 "); }, "EFACCONSULTARENVIOSREPORTE",
         "Consultaenviosreporte",
         "<dgi:FechaResumen>2024-03-15</dgi:FechaResumen><dgi:Secuencia>2</dgi:Secuencia>"
         "<dgi:IdEmisor>0</dgi:IdEmisor>",
         "Ackconsultaenviosreporte"},
        {[] { return xRespRep(" 9</x>"); }, "EFACCONSULTARRESPUESTAREPORTE", "Consultarespuestareporte",
         "<dgi:IdReceptor> 9&lt;/x&gt;</dgi:IdReceptor>", "Ackrepdiario"},
        {[] { return xDiaCFE("21 ", 101, " d1", "d2 "); }, "EFACCONSULTARCFERECIBIDOS",
         "Consultacferecibidos",
         "<dgi:RUCEmisor>21 </dgi:RUCEmisor><dgi:TipoCFE>101</dgi:TipoCFE><dgi:Serie></dgi:Serie>"
         "<dgi:Nro>0</dgi:Nro><dgi:FechaDesde>d1</dgi:FechaDesde><dgi:FechaHasta>d2</dgi:FechaHasta>",
         "Ackconsultacferecibidos"},
        {[] { return xcall("statcfe", "<dgi:Nro/>"); }, "EFACCONSULTARESTADOCFE", "Cfeid", "<dgi:Nro/>",
         "Ackconsultaestadocfe"},
    };
    for (const auto& [call, name, wrapper, payload, answer] : queries) {
        service.answerWith("<r><" + answer + " xmlns=\"x\">&lt;ñ</" + answer + "></r>");
        // Query answers come back in Latin-1: the two UTF-8 bytes of ñ become the single byte F1.
        // Unlike in reception, the escaped less-than sign stays escaped.
        EXPECT_EQ(call(), "<" + answer + " xmlns=\"x\">&lt;\xF1</" + answer + ">");
        EXPECT_EQ(querySent(name), "<dgi:" + wrapper + ">" + payload + "</dgi:" + wrapper + ">");
    }
}

TEST_F(TaxAuthority, AnIssuersMailAndStartAreAskedOnlyForANumber)
{
    EXPECT_EQ(xRutMail("RUC21"), "");
    EXPECT_EQ(xRutFecha(""), QDate{});
    EXPECT_TRUE(service.requests().empty());

    service.answerWith("<Rucemisoresmail><MAIL>peña@a.uy</MAIL><FECHA_INICIO>2013-05-20T00:00</"
                       "FECHA_INICIO></Rucemisoresmail>");
    // One answer serves both functions, each taking its own element; the date is the part before
    // the T. The request checked below is that of xRutMail, where the blanks around 21 are gone.
    EXPECT_EQ(xRutFecha("21"), QDate(2013, 5, 20));
    EXPECT_EQ(xRutMail(" 21 "), "peña@a.uy");
    EXPECT_EQ(
        querySent("EFACCONSULTARRUCEMISORES"),
        "<dgi:Consultarucemisores><dgi:Filtro_eFacDocNro>21</dgi:Filtro_eFacDocNro>"
        "<dgi:Filtro_eFacDenominacion></dgi:Filtro_eFacDenominacion><dgi:Filtro_eFacRUCEmisorAudFchHora>"
        "2013-05-20T15:18:58Z</dgi:Filtro_eFacRUCEmisorAudFchHora></dgi:Consultarucemisores>");

    for (const QByteArray start : {"", "/ /", "2013-02-31"}) {
        service.answerWith("<Rucemisoresmail><FECHA_INICIO>" + start + "</FECHA_INICIO></Rucemisoresmail>");
        EXPECT_EQ(xRutFecha("21"), QDate{});
    }
}

TEST_F(TaxAuthority, MarkerFilesChooseTheReceptionServiceAndTestsNeverReachProduction)
{
    // Gives the address of the last request, so a call that sent nothing would repeat the previous
    // one. The addresses expected below differ from one call to the next, which rules that out.
    const auto urlOf = [this](const QString& operation) {
        xcall(operation, "");
        return service.lastRequest().url;
    };
    writeFile("_DGIPRUEBA.TXT", "");
    EXPECT_EQ(xcall("sobre", "x"), "");
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(shown.statusLines, QStringList{noComponent});

    sandbox.setVariable("VARDEL_DGI_TEST_URL", "https://dgi.test:6444/prueba");
    EXPECT_EQ(urlOf("sobre"), "https://dgi.test:6444/prueba");
    // The first marker file is still there, so this one takes precedence over it. Queries such as
    // ruc follow neither marker and keep their own address.
    writeFile("_dgihomologacion.txt", "");
    EXPECT_EQ(urlOf("sobre"), "https://dgi.test:6443/efactura/ws_certificacion");
    EXPECT_EQ(urlOf("ruc"), "https://dgi.test:6440/efactura/ws_consultas");
}

TEST_F(TaxAuthority, NothingIsSentWithoutAnOperationAPayloadAHostOrASession)
{
    EXPECT_EQ(xHayWS(), 1);
    EXPECT_EQ(xcall("otra", "x"), "");
    EXPECT_EQ(xcall("statcfe", "<dgi:Nro>"), "");
    EXPECT_TRUE(shown.statusLines.isEmpty());

    sandbox.setVariable("VARDEL_DGI_HOST", "");
    EXPECT_EQ(xHayWS(), 0);
    EXPECT_EQ(xcall("sobre", "x"), "");
    EXPECT_EQ(shown.statusLines, (QStringList{noComponent, noComponent}));

    sandbox.setVariable("VARDEL_DGI_HOST", "dgi.test");
    // The clock passed in is a year ahead and the certificate runs for 30 days, so it counts as
    // expired. The next call uses the default clock and still gets nothing, without a second box:
    // the session is no longer usable after the expiry.
    EXPECT_EQ(xcall("sobre", "x", [] { return QDateTime::currentDateTime().addYears(1); }), "");
    EXPECT_EQ(xcall("sobre", "x"), "");
    ASSERT_EQ(shown.boxes.size(), 1);
    EXPECT_TRUE(shown.boxes[0].text.startsWith("Este Certificado caducó en "));
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(TaxAuthority, AnAnswerWithoutItsElementGivesNothing)
{
    // No text, bytes that are not UTF-8, a prefixed name that does not count as xmlData, and an
    // element without its end tag.
    for (const QByteArray answer : {"", "\xFF\xFE<<", "<a:xmlData>1</a:xmlData>", "<xmlData>&lt;Ack"}) {
        service.answerWith(answer);
        EXPECT_EQ(xcall("sobre", "x"), "");
    }
    EXPECT_EQ(service.requests().size(), 4);
    service.stop();
    EXPECT_EQ(xcall("sobre", "x"), "");
}

} // namespace
} // namespace vardel::test
