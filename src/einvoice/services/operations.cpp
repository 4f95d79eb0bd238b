#include "einvoice/services/operations.h"

#include "platform/host/settings.h"

namespace vardel::services {
namespace {

constexpr Service reception = Service::Reception;
constexpr Service queries = Service::Queries;

constexpr Operation operations[] = {
    {"sobre", reception, "EFACRECEPCIONSOBRE", "dgi:Datain", "xmlData"},
    {"reporte", reception, "EFACRECEPCIONREPORTE", "dgi:Datain", "xmlData"},
    {"estado", reception, "EFACCONSULTARESTADOENVIO", "dgi:Datain", "xmlData"},
    {"ruc", queries, "EFACCONSULTARRUCEMISORES", "dgi:Consultarucemisores", "Rucemisoresmail"},
    {"statcfe", queries, "EFACCONSULTARESTADOCFE", "dgi:Cfeid", "Ackconsultaestadocfe"},
    {"envios", queries, "EFACCONSULTARENVIOSCFE", "dgi:Cfeid", "Ackconsultaenvioscfe"},
    {"statrep", queries, "EFACCONSULTARENVIOSREPORTE", "dgi:Consultaenviosreporte",
     "Ackconsultaenviosreporte"},
    {"resprep", queries, "EFACCONSULTARRESPUESTAREPORTE", "dgi:Consultarespuestareporte", "Ackrepdiario"},
    {"diacfe", queries, "EFACCONSULTARCFERECIBIDOS", "dgi:Consultacferecibidos", "Ackconsultacferecibidos"},
};

} // namespace

QString Operation::bodyElement() const
{
    return QString{service == reception ? "dgi:WS_eFactura." : "dgi:WS_eFactura_Consultas."} + name;
}

QString Operation::soapAction() const
{
    // The services expect no separator after their namespace.
    return settings::dgiNamespace() +
           (service == reception ? "action/AWS_EFACTURA." : "action/AWS_eFactura_Consultas.") + name;
}

const Operation* findOperation(const QString& key)
{
    for (const Operation& operation : operations) {
        if (key.compare(operation.key, Qt::CaseInsensitive) == 0)
            return &operation;
    }
    return nullptr;
}

} // namespace vardel::services
