/*
 * Fills a record by walking the member list of its class, so a new member is covered without a
 * change here. Each member is handled by its kind: texts and numbers take a value from a table,
 * parts are made and filled in turn, and collections get new entries. The list of classes on the
 * way down to the current record goes along with the recursion and stops collections that would
 * nest without end.
 */
#include "einvoice/records/filled_records.h"

#include <QHash>

namespace vardel::test {
namespace {

using namespace records;

QString fullName(const xsdt& record, const Member& member)
{
    return QString{"%1/%2"}.arg(record.recordClass().name, member.element);
}

/// `otherwise`, unless the schemas restrict the element.
QString valueOf(const xsdt& record, const Member& member, const QString& otherwise)
{
    // Built on the first call and kept for all later ones.
    static const auto values = [] {
        // Names are parted by exactly one blank, also where a string goes on in the next line,
        // because the split would otherwise join two names or yield an empty one.
        const std::pair<QString, QString> elementsByValue[] = {
            {"2024-03-05", "FchEmis PeriodoDesde PeriodoHasta FchVenc FchValor FecVenc FechaCFEref FechaCFE "
                           "FechaResumen Fecha"},
            {"2024-03-05T08:30:00-03:00", "TmstFirma TmstFirmaEnv TmstCFE Tmst FecHRecibido Fechahora "
                                          "dgi_EnvioCFECaratula/Fecha EnvioCFE_entreEmpresasCaratula/Fecha"},
            {"211234560018", "RUCEmisor RUCReceptor RutReceptor DocRecep DocProp DocMdte"},
            {"UY", "CodPaisRecep CodPaisProp Pais"},
            {"UYU", "TpoMoneda"},
            {"A", "Serie IndAgenteResp"},
            {"D", "TpoMovDR"},
            {"FOB", "ClauVenta"},
            {"kg", "UniMed"},
            {"2183114", "CodRet"},
            {"QUJD", "X509Certificate Token"},
            {"111", "TipoCFE TpoDocRef"},
            {"101", "dgi_IdDoc_Tck/TipoCFE"},
            {"121", "dgi_IdDoc_Fact_Exp/TipoCFE"},
            {"181", "dgi_IdDoc_Rem/TipoCFE"},
            {"124", "dgi_IdDoc_Rem_Exp/TipoCFE"},
            {"182", "dgi_IdDoc_Resg/TipoCFE"},
            {"151", "dgi_IdDoc_Boleta/TipoCFE"},
            {"2", "TipoDocRecep TipoDocProp TipoDocMdte CAEEspecial"},
            {"90240000001", "CAE_ID"},
            {"1234.5", "MontoItem MntTotal ValorPago TotMntTotal"},
            {"BS", "dgiACKSobredefTypeDetalle/Estado"},
            {"S01", "dgiRechazoSobreType/Motivo"},
            {"Formato del archivo no es el indicado", "dgiRechazoSobreType/Glosa"},
            {"BE", "Estado"},
            {"E05", "Motivo"},
            {"No cumple validaciones de Formato comprobantes", "Glosa"},
            {"10", "IVATasaMin dgi_Item_Det_Fact_Exp/IndFact"},
            {"22", "IVATasaBasica IVATasaBas"},
            {"8", "dgi_Item_Rem/IndFact dgi_Item_Rem_Exp/IndFact"},
            {"9", "dgi_Item_Resg/IndFact"},
            {"13", "dgi_Item_Det_Boleta/IndFact"},
        };
        QHash<QString, QString> byElement;
        for (const auto& [value, elements] : elementsByValue) {
            // A later row overwrites an earlier one that has the same name.
            for (const QString& name : elements.split(u' '))
                byElement[name] = value;
        }
        return byElement;
    }();
    // The name with its class goes first. `TipoCFE` is 111 in general, but 101 in `dgi_IdDoc_Tck`,
    // and an element without a row gets `otherwise`.
    return values.value(fullName(record, member), values.value(member.element.toString(), otherwise));
}

/// `around` holds the classes being filled further up, whose collections hold them.
void fill(xsdt& record, const QStringList& leftOut, QList<const RecordClass*>& around)
{
    // One letter outside ASCII and the characters that XML must escape, so that plain texts put
    // the encoding and the escaping to the test too.
    const QString anyText = "Ñu & <Co>";
    around << &record.recordClass();
    for (const Member& member : record.recordClass().members) {
        // Skipped before the visit, so that a part left out is not even made.
        if (leftOut.contains(member.element) || leftOut.contains(fullName(record, member)))
            continue;
        member.visit(
            record, [&](QString& text) { text = valueOf(record, member, anyText); },
            [&](Decimal& number) { number = Decimal::leading(valueOf(record, member, "1")); },
            [](Version& version) { version = "1.0"; },
            [&](PartHolder& part) { fill(part.made(*member.partClass), leftOut, around); },
            [&](RecordCollection& items) {
                // `add` hands back the entry in its place, which is then filled there. An entry of
                // a class already on the way down would hold such a collection again, and so on
                // forever.
                while (items.count() < 2 && !around.contains(&items.itemClass()))
                    fill(items.add(items.itemClass().create()), leftOut, around);
            },
            [](ValueCollection& values) {
                values.add("2900 1111");
                values.add("2900 2222");
            });
    }
    // Taken off again, so that the list is the path to the current record and a neighbouring
    // branch may use the same class.
    around.removeLast();
}

} // namespace

void fill(xsdt& record, const QStringList& leftOut)
{
    // Each call from outside starts with an empty path.
    QList<const RecordClass*> around;
    fill(record, leftOut, around);
}

} // namespace vardel::test
