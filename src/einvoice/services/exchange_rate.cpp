#include "einvoice/services/exchange_rate.h"

#include "einvoice/http/web_service.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"
#include "lib/text/xml_scanning.h"
#include "platform/host/settings.h"

namespace vardel {
namespace {

QString rateRequest(const QString& date)
{
    using xml::element;
    const QString query = element("cot:Moneda", element("cot:item", "2225")) +
                          xml::textElement("cot:FechaDesde", date) +
                          xml::textElement("cot:FechaHasta", date) + element("cot:Grupo", "?");
    const QString body =
        element("soapenv:Body", element("cot:wsbcucotizaciones.Execute", element("cot:Entrada", query)));
    return element("soapenv:Envelope", "\n<soapenv:Header/>" + body,
                   xml::attribute("xmlns:soapenv", xml::id::soapEnvelope) +
                       xml::attribute("xmlns:cot", "Cotiza"));
}

} // namespace

Decimal xgetCot(const QString& date, const QString& taxNumber)
{
    const auto component = WebService::create(
        serviceUrl("https", settings::centralBankHost(), "/wscotizaciones/servlet/awsbcucotizaciones"));
    if (!component)
        return -1;
    const QString answer =
        component->callws("Cotizaaction/AWSBCUCOTIZACIONES.Execute", taxNumber, rateRequest(date));
    return Decimal::leading(QString::fromUtf8(getValue(gettoken(answer.toUtf8(), "TCC", 1))));
}

} // namespace vardel
