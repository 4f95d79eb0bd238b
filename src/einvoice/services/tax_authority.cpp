#include "einvoice/services/tax_authority.h"

#include "einvoice/certificate_session.h"
#include "einvoice/http/web_service.h"
#include "einvoice/services/operations.h"
#include "einvoice/xml/markup.h"
#include "lib/text/xml_scanning.h"
#include "platform/host/paths.h"
#include "platform/host/settings.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

using services::Service;

QUrl endpoint(Service service)
{
    if (service == Service::Queries)
        return serviceUrl("https", settings::dgiHost(), "/efactura/ws_consultas", 6440);
    if (fileExists("_dgihomologacion.txt"))
        return serviceUrl("https", settings::dgiHost(), "/efactura/ws_certificacion", 6443);
    // No fallback: test documents must never reach production.
    if (fileExists("_dgiprueba.txt"))
        return QUrl{settings::dgiTestUrl()};
    return serviceUrl("https", settings::dgiHost(), "/efactura/ws_efactura");
}

QByteArray field(const QString& name, const QString& text)
{
    return xml::textElement("dgi:" + name, text).toUtf8();
}

QByteArray wholeField(const QString& name, const Decimal& number)
{
    return field(name, number.toString(0));
}

QByteArray cfeId(const Decimal& type, const QString& series, const Decimal& number)
{
    return wholeField("TipoCFE", type) + field("Serie", trimBlanks(series)) + wholeField("Nro", number);
}

bool beginsWithDigit(const QString& text)
{
    return !text.isEmpty() && isAsciiDigit(text[0]);
}

/// One value of what the tax authority knows of an issuer.
QString issuerValue(const QString& taxNumber, QByteArrayView name)
{
    const QString number = trimBlanks(taxNumber);
    if (!beginsWithDigit(number))
        return {};
    const QByteArray answer =
        xcall("ruc", field("Filtro_eFacDocNro", number) + field("Filtro_eFacDenominacion", {}) +
                         field("Filtro_eFacRUCEmisorAudFchHora", "2013-05-20T15:18:58Z"));
    return fromWindowsLatin1(getValue(gettoken(answer, name, 1)));
}

} // namespace

QByteArray xcall(const QString& operation, const QByteArray& payload, const Clock& clock)
{
    const xCryptoUtils* session = checkedSession(clock);
    const services::Operation* known = services::findOperation(operation);
    if (!session || !known)
        return {};
    const QByteArray envelope = session->SignSoap(payload, operation);
    if (envelope.isEmpty())
        return {};
    const auto component = WebService::create(endpoint(known->service));
    if (!component)
        return {};

    QString answer = component->callws(known->soapAction(), session->_rut, QString::fromUtf8(envelope));
    const bool reception = known->service == Service::Reception;
    if (reception)
        answer.replace("&lt;", "<");
    const QByteArray found =
        gettoken(reception ? answer.toUtf8() : toWindowsLatin1(answer), known->answerElement, 1);
    // Of an answer that breaks off, gettoken gives the bare opening.
    return found.contains("</") ? found : QByteArray{};
}

int xHayWS()
{
    return WebService::create(endpoint(Service::Reception)) ? 1 : 0;
}

QString xRutMail(const QString& taxNumber)
{
    return issuerValue(taxNumber, "MAIL");
}

QDate xRutFecha(const QString& taxNumber)
{
    const QString text = issuerValue(taxNumber, "FECHA_INICIO");
    if (!beginsWithDigit(text))
        return {};
    return {text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
}

QByteArray xStatCFE(const Decimal& type, const QString& series, const Decimal& number)
{
    return xcall("statcfe", cfeId(type, series, number));
}

QByteArray xEnviosCFE(const Decimal& type, const QString& series, const Decimal& number)
{
    return xcall("envios", cfeId(type, series, number));
}

QByteArray xStatRep(const QString& summaryDate, const QString& sequence)
{
    return xcall("statrep", field("FechaResumen", trimBlanks(summaryDate)) +
                                field("Secuencia", trimBlanks(sequence)) + field("IdEmisor", "0"));
}

QByteArray xRespRep(const QString& receiverId)
{
    return xcall("resprep", field("IdReceptor", receiverId));
}

QByteArray xDiaCFE(const QString& issuerTaxNumber, const Decimal& type, const QString& from,
                   const QString& to)
{
    return xcall("diacfe", field("RUCEmisor", issuerTaxNumber) + cfeId(type, {}, 0) +
                               field("FechaDesde", trimBlanks(from)) + field("FechaHasta", trimBlanks(to)));
}

} // namespace vardel
