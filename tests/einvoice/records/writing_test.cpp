/*
 * Tests the XML that records write, as whole documents through `toXml` and as fragments through
 * `toString`. The expected texts are compared to the last character, line ends included, because
 * the layout is part of the contract. Most tests fill a few members and check as well that the
 * rest stays out.
 */
#include "einvoice/records/classes.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel::records {
namespace {

// The declaration ends in CR LF, while the lines after it are parted by a bare LF.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

TEST(RecordWriting, ADocumentHoldsOnlyWhatIsFilledOneElementToALine)
{
    const test::Sandbox sandbox;
    // Numbers in a document must keep their point whatever the session uses.
    sessionSettings() = decimalComma;
    dgi_CFEDefType cfe;
    cfe.version = "1.0";
    cfe.signature = "never written";
    // Text of white space alone counts as empty, so no `eTck` appears below although the part was
    // made.
    cfe.etck->tmstfirma = " \t\r\n";
    auto& header = *cfe.efact->encabezado;
    header.iddoc->tipocfe = 111;
    header.iddoc->serie = "A";
    // The blank in front is kept. Quotation marks need no escape in text, unlike the ampersand and
    // the angle brackets.
    header.emisor->rznsoc = " Peña & \"Hijos\" <SA>";
    header.emisor->telefonos.add("2900 1111");
    header.emisor->telefonos.add("2900 2222");
    // 29 digits before the point and 12 after it, more than a double can hold. Just the zero at
    // the end is dropped.
    cfe.efact->mediospago->dgi_mediospago.add().valorpago = -12345678901234567890123456789.000000000010_dec;
    // An entry with nothing in it is still written, with `ValorPago` as 0. `CdgDGISucur` is
    // likewise written at 0, whereas an `Nro` of 0 is left out.
    cfe.efact->mediospago->dgi_mediospago.add();
    cfe.efact->compl_fiscal->encrypteddata->encryptionmethod->algorithm = "3des";

    EXPECT_EQ(cfe.toXml(), declaration + R"(<CFE version="1.0" xmlns="http://cfe.dgi.gub.uy">
<eFact>
<Encabezado>
<IdDoc>
<TipoCFE>111</TipoCFE>
<Serie>A</Serie>
</IdDoc>
<Emisor>
<RznSoc> Peña &amp; "Hijos" &lt;SA&gt;</RznSoc>
<Telefono>2900 1111</Telefono>
<Telefono>2900 2222</Telefono>
<CdgDGISucur>0</CdgDGISucur>
</Emisor>
</Encabezado>
<MediosPago>
<MedioPago>
<ValorPago>-12345678901234567890123456789.00000000001</ValorPago>
</MedioPago>
<MedioPago>
<ValorPago>0</ValorPago>
</MedioPago>
</MediosPago>
<Compl_Fiscal>
<EncryptedData xmlns="http://www.w3.org/2001/04/xmlenc#">
<EncryptionMethod Algorithm="3des"></EncryptionMethod>
</EncryptedData>
</Compl_Fiscal>
</eFact>
</CFE>)");
}

TEST(RecordWriting, OnlyADocumentHasANamespaceAndEmptyTexts)
{
    const WS_eFacturaData data;
    // The same empty record shows `xmlData` in a document and leaves it out of a fragment.
    EXPECT_EQ(data.toXml(), declaration + "<Data xmlns=\"http://dgi.gub.uy\">\n<xmlData></xmlData>\n</Data>");
    EXPECT_EQ(data.toString(), "<Data></Data>\n");
    EXPECT_EQ(eFactDetalle{}.toXml(), declaration + "<Detalle xmlns=\"\"></Detalle>");
}

TEST(RecordWriting, AnEmptyVersionIsWrittenAndAnAbsentOneIsNot)
{
    // A new record has a version that is present and empty. `reset` makes it absent, and the
    // attribute goes.
    dgiACKSobredefType answer;
    EXPECT_EQ(answer.toString(), "<ACKSobre version=\"\"></ACKSobre>\n");
    answer.version.reset();
    EXPECT_EQ(answer.toString(), "<ACKSobre></ACKSobre>\n");

    dgi_EnvioCFE envelope;
    envelope.caratula->version = "1.0";
    // A version inside a part is enough for the record around it to count as filled.
    EXPECT_FALSE(envelope.esNulo());
    EXPECT_TRUE(envelope.toString().contains("\n<Caratula version=\"1.0\">\n"));
}

TEST(RecordWriting, ItemsHaveAWrapperWhenTheSchemaGivesOne)
{
    RsmnRsmnData summary;
    summary.rngdocsutil.add().serie = "A";
    EXPECT_EQ(summary.toString(), "<RsmnData>\n<RngDocsUtil>\n<RDU_Item>\n<Serie>A</Serie>\n</RDU_Item>\n</"
                                  "RngDocsUtil>\n</RsmnData>\n");

    // The W3C schemas want their wrappers, whatever their names.
    dgiRetrievalMethodType method;
    method.transforms.add();
    EXPECT_EQ(method.toString(),
              "<RetrievalMethodType>\n<Transforms>\n<Transform></Transform>\n</Transforms>\n"
              "</RetrievalMethodType>\n");
}

TEST(RecordWriting, ARecordIsNamedByItsPlace)
{
    dgi_IdDoc_Fact identification;
    identification.nro = 7;
    eFactEncabezado header;
    // The class name is used for a record standing alone, and the name of the member once it is
    // assigned to one.
    header.iddoc = identification;
    EXPECT_EQ(identification.toString(), "<IdDoc_Fact>\n<Nro>7</Nro>\n</IdDoc_Fact>\n");
    EXPECT_EQ(header.iddoc->toString(), "<IdDoc>\n<Nro>7</Nro>\n</IdDoc>\n");

    dgi_ReferenceList list;
    list.datareferences.add(dgi_ReferenceType1{});
    // Entries copied to another collection take the element name of that collection, as the values
    // below do.
    list.keyreferences = list.datareferences;
    EXPECT_EQ(list.toString(), "<ReferenceList>\n<DataReference></DataReference>\n"
                               "<KeyReference></KeyReference>\n</ReferenceList>\n");

    dgi_X509DataType data;
    data.x509crls.add("QUJD");
    data.x509skis = data.x509crls;
    EXPECT_EQ(data.x509skis.toString(), "<X509SKI>QUJD</X509SKI>\n");

    RDU_Item unnamed;
    unnamed.serie = "A";
    // Filled or not, this class gives no document of its own.
    EXPECT_EQ(unnamed.toXml(), "");
}

TEST(RecordWriting, ARecordThatWasMovedIntoACollectionCanBeFilledAgain)
{
    dgi_EnvioCFE envelope;
    dgi_CFEDefType cfe;
    for (int time = 0; time < 2; ++time) {
        // The record was moved from in the round before, and `Clear` makes it usable again.
        // Finding the item twice shows that the second round did not disturb the entry added in
        // the first.
        cfe.Clear();
        cfe.efact->detalle->items.add().nomitem = "Yerba";
        envelope.cfes.add(std::move(cfe));
    }
    EXPECT_EQ(envelope.toXml().count("<eFact>\n<Detalle>\n<Item>\n<NomItem>Yerba<"), 2);
}

} // namespace
} // namespace vardel::records
