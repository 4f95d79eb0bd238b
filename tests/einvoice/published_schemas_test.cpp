// Records, filled and signed, before two judges that are not ours: xmllint with the tax authority's schemas,
// and xmlsec1. Every member is filled, so a misspelt or misplaced element cannot hide.

#include "einvoice/fiscal_encryption.h"
#include "einvoice/records/filled_records.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "lib/text/xml_scanning.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QDir>

namespace vardel::records {
namespace {

/// The members that a valid CFE cannot have.
const QStringList notInCfe{// This edition of the schemas lacks them.
                           "NroInterno", "NCM", "dgi_IdDoc_Tck/ModVenta", "dgi_IdDoc_Boleta/SecProf",
                           // The schemas take them only in place of their neighbours.
                           "DocRecepExt", "DocPropExt", "EncryptedData"};

// A test builds a record and passes it to expectAccepted, which signs the text, validates the
// signed result against one schema and verifies each signature with the session's certificate.
class PublishedSchemas : public testing::Test {
protected:
    void SetUp() override
    {
        // Only this one schema is looked for. A folder that has it but lacks another makes the
        // tests that need the other fail instead of being skipped.
        if (!schemas.exists("CFEDGI.xsd"))
            GTEST_SKIP() << "Set VARDEL_CFE_SCHEMAS to the folder of the tax authority's schemas";
    }

    /// Signs the record's `tag` elements, of which there must be `signatures`.
    void expectAccepted(const xsdt& record, const QString& schema, const QByteArray& tag,
                        int signatures = 1) const
    {
        expectAccepted(record.toXml(), schema, tag, signatures);
    }

    /// Signs a document's `tag` elements, and gives the signed text.
    QByteArray expectAccepted(const QByteArray& text, const QString& schema, const QByteArray& tag,
                              int signatures = 1) const
    {
        const QByteArray document = xCryptoSign(1, text, tag);
        // The final "-" makes xmllint read the document from standard input, and --nonet keeps it
        // from fetching schemas over the network.
        const test::ToolResult validation = test::runTool(
            "xmllint", {"--noout", "--nonet", "--schema", schemas.filePath(schema), "-"}, document);
        EXPECT_EQ(validation.status, 0) << validation.errors.toStdString();

        const QByteArrayList elements = test::signedElements(document, tag);
        // Without this count a document with no signed element would pass, since the loop below
        // would have nothing to check. It is an EXPECT because the ASSERT macros cannot be used in
        // a function that returns a value.
        EXPECT_EQ(elements.size(), signatures);
        for (const QByteArray& element : elements)
            EXPECT_TRUE(test::signatureVerifies(element, session.certificate.file()));
        return document;
    }

    // Fills just one kind, since a CFE holds a single kind of document. The version belongs to the
    // CFE itself, which fill() is not given here, so it is set by hand.
    static void fillCfe(dgi_CFEDefType& cfe, xsdt& kind)
    {
        cfe.version = "1.0";
        test::fill(kind, notInCfe);
    }

    // A relative folder counts from the source root, and an absolute one is taken as it stands.
    // The variable is read before the sandbox below is built, because members are initialised in
    // this order.
    const QDir schemas{QDir{test::sourcePath({})}.absoluteFilePath(
        qEnvironmentVariable("VARDEL_CFE_SCHEMAS", "../shared/cfe-schemas"))};
    const test::Sandbox sandbox;
    const test::TestSession session;
};

TEST_F(PublishedSchemas, AcceptACfeOfEachKind)
{
    dgi_CFEDefType cfe;
    // The list of pointers is made once, before the first pass, yet Clear() runs in every pass.
    // Clear() must therefore empty the parts in place; if it replaced them, the later pointers
    // would dangle.
    for (xsdt* kind : std::initializer_list<xsdt*>{&*cfe.etck, &*cfe.efact, &*cfe.efact_exp, &*cfe.erem,
                                                   &*cfe.erem_exp, &*cfe.eresg, &*cfe.eboleta}) {
        SCOPED_TRACE(kind->_xmlname.toStdString());
        // Without this the kind of the previous pass would stay in the CFE next to the new one.
        cfe.Clear();
        fillCfe(cfe, *kind);
        expectAccepted(cfe, "CFEDGI.xsd", "CFE");
    }
}

TEST_F(PublishedSchemas, AcceptAnInvoiceWhoseAmountsAreZero)
{
    dgi_CFEDefType cfe;
    fillCfe(cfe, *cfe.efact);
    auto& line = *cfe.efact->detalle->items.Item(1);
    auto& totals = *cfe.efact->encabezado->totales;
    // An amount set to zero is a value and must be written. If toXml() dropped it like a number
    // never set, the schema would find the element missing.
    line.preciounitario = line.montoitem = totals.mnttotal = totals.mntpagar = 0;
    expectAccepted(cfe, "CFEDGI.xsd", "CFE");
}

TEST_F(PublishedSchemas, AcceptAnInvoiceWhoseFiscalDataIsEncrypted)
{
    // The recipient's files have to exist before xtriple encrypts for it and before
    // decryptedByRecipient opens the result.
    test::TestCertificate{.base = "dgiprueba"}.write();
    dgi_CFEDefType cfe;
    fillCfe(cfe, *cfe.efact);
    const QByteArray text = cfe.toXml();
    const QByteArray encrypted = xtriple(text);
    // Stops the test if xtriple handed the text back unchanged, as the checks below would then say
    // nothing about encryption.
    ASSERT_NE(encrypted, text);

    const QByteArray document = expectAccepted(encrypted, "CFEDGI.xsd", "CFE");
    EXPECT_EQ(gettoken(document, "Compl_Fiscal_Data", 1), "");
    QByteArray fiscalData = gettoken(text, "Compl_Fiscal_Data", 1);
    ASSERT_FALSE(fiscalData.isEmpty());
    // Triple DES works on blocks of 8 bytes, and the plain text is expected to be filled up with
    // spaces: 61 bytes get three spaces to make 64, while 64 bytes stay as they are.
    while (fiscalData.size() % 8 != 0)
        fiscalData += ' ';
    EXPECT_EQ(test::decryptedByRecipient(document), fiscalData);
}

TEST_F(PublishedSchemas, AnEncryptedInvoiceReadBackKeepsItsKey)
{
    test::TestCertificate{.base = "dgiprueba"}.write();
    dgi_CFEDefType cfe;
    fillCfe(cfe, *cfe.efact);
    // The record does not change between the two calls of toXml(), so this is the plain text of
    // what gets encrypted below.
    QByteArray fiscalData = gettoken(cfe.toXml(), "Compl_Fiscal_Data", 1);
    while (fiscalData.size() % 8 != 0)
        fiscalData += ' ';
    test::writeFile("signed.xml", expectAccepted(xtriple(cfe.toXml()), "CFEDGI.xsd", "CFE"));

    dgi_CFEDefType read;
    ASSERT_EQ(read.FromXml("signed.xml"), XmlFile::Read);
    const QByteArray written = read.toXml();
    const QByteArray signedAgain = expectAccepted(written, "CFEDGI.xsd", "CFE");
    // Decryption needs both the encrypted data and the encrypted key, so this fails if reading or
    // writing loses either one.
    EXPECT_EQ(test::decryptedByRecipient(signedAgain), fiscalData);

    // A program that fills the same members writes the same.
    dgi_EncryptedDataType& encrypted = *read.efact->compl_fiscal->encrypteddata;
    // The copy must own its parts, because its two cipher values are read after Clear() has
    // emptied the original. They are reused since encrypting again would give other values.
    const dgi_EncryptedDataType before = encrypted;
    encrypted.Clear();
    encrypted.type = "http://www.w3.org/2001/04/xmlenc#Element";
    encrypted.encryptionmethod->algorithm = "http://www.w3.org/2001/04/xmlenc#tripledes-cbc";
    auto& key = encrypted.keyinfo->encryptedkeys.add();
    key.recipient = "name:CERT_DGI_EFACTURA";
    key.encryptionmethod->algorithm = "http://www.w3.org/2001/04/xmlenc#rsa-1_5";
    key.keyinfo->keynames.add("CERT_DGI_EFACTURA");
    key.cipherdata->ciphervalue = before.keyinfo->encryptedkeys.Item(1)->cipherdata->ciphervalue;
    encrypted.cipherdata->ciphervalue = before.cipherdata->ciphervalue;
    // Equality also shows that the members set above are enough: anything else that reading had
    // filled in and toXml() wrote would be missing here.
    EXPECT_EQ(read.toXml(), written);
    // The namespace is declared again wherever it changes: xmlenc for EncryptedData, xmldsig for
    // KeyInfo, then xmlenc again for EncryptedKey.
    EXPECT_TRUE(
        written.contains("<EncryptedData xmlns=\"http://www.w3.org/2001/04/xmlenc#\" "
                         "Type=\"http://www.w3.org/2001/04/xmlenc#Element\">\n"
                         "<EncryptionMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#tripledes-cbc\">"
                         "</EncryptionMethod>\n<KeyInfo xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\n"
                         "<EncryptedKey xmlns=\"http://www.w3.org/2001/04/xmlenc#\" "
                         "Recipient=\"name:CERT_DGI_EFACTURA\">\n"))
        << written.toStdString();
}

TEST_F(PublishedSchemas, AByteThatIsNotUtf8CostsNoLetters)
{
    dgi_CFEDefType cfe;
    fillCfe(cfe, *cfe.efact);
    cfe.efact->encabezado->emisor->rznsoc = "Señor Peña y Cía.";
    cfe.efact->detalle->items.Item(1)->nomitem = "Café";
    QByteArray text = cfe.toXml();
    ASSERT_TRUE(text.contains("<DscItem>"));
    // The tag is 9 characters long, so the byte becomes the first of the element's text. FF never
    // occurs in valid UTF-8. The assertion above matters because indexOf() gives -1 for a missing
    // tag, and the byte would land at position 8.
    text.insert(text.indexOf("<DscItem>") + 9, '\xFF');

    const QByteArray document = expectAccepted(text, "CFEDGI.xsd", "CFE");
    // Signing such a text takes the accents off, but each letter must survive in its plain form: ñ
    // becomes n and í becomes i.
    EXPECT_TRUE(document.contains("<RznSoc>Senor Pena y Cia.</RznSoc>")) << document.toStdString();
    EXPECT_TRUE(document.contains("<NomItem>Cafe</NomItem>"));
}

TEST_F(PublishedSchemas, AcceptBothEnvelopes)
{
    dgi_EnvioCFE envelope;
    // CFE is left out here so that the envelope holds just the two documents added below, each
    // filled as a different kind.
    test::fill(envelope, {"CFE"});
    dgi_CFEDefType& ticket = envelope.cfes.add();
    fillCfe(ticket, *ticket.etck);
    // The reference to the ticket is used again further down, so adding a second document must not
    // move the first.
    dgi_CFEDefType& invoice = envelope.cfes.add();
    fillCfe(invoice, *invoice.efact);
    expectAccepted(envelope, "EnvioCFE.xsd", "CFE", 2);

    EnvioCFE_entreEmpresas interchange;
    test::fill(interchange, {"CFE"});
    // The documents are copied in the opposite order, invoice first, and each one must get its own
    // signature again.
    interchange.cfe_adendas.Item(1)->cfe = invoice;
    interchange.cfe_adendas.Item(2)->cfe = ticket;
    expectAccepted(interchange, "EnvioCFE_entreEmpresas.xsd", "CFE", 2);
}

TEST_F(PublishedSchemas, AcceptBothAcknowledgements)
{
    dgiACKSobredefType ofEnvelope;
    test::fill(ofEnvelope);
    expectAccepted(ofEnvelope, "ACKSobre.xsd", "ACKSobre");

    dgiACKCFEdefType ofDocuments;
    test::fill(ofDocuments);
    // One record has to satisfy both schemas; it is written and signed anew for each.
    expectAccepted(ofDocuments, "ACKCFE_DGI.xsd", "ACKCFE");
    expectAccepted(ofDocuments, "ACKCFE_Partes.xsd", "ACKCFE");
}

/// The type of document of each summary, in the order of the report.
constexpr int summaryTypes[] = {101, 102, 103, 201, 202, 203, 131, 132, 133, 231, 232, 233, 111, 112,
                                113, 211, 212, 213, 141, 142, 143, 241, 242, 243, 121, 122, 123, 221,
                                222, 223, 181, 281, 124, 224, 182, 282, 151, 152, 153, 251, 252, 253};

void setType(xsdt& summary, int type)
{
    *std::get<Decimal*>(summary.recordClass().members.front().addressIn(summary)) = type;
}

/// One class serves summaries of which the schema asks different counts.
void fillSummary(xsdt& summary, int type)
{
    // The name decides which counts stay empty. Rsmn_Tck_Cont matches both tests, so it loses the
    // five CantDocs and RngDocs members but keeps CantCFCEmi and CantDocsMay_topeUI.
    const QString& name = summary._xmlname;
    QStringList leftOut{"CantCFCEmi"};
    if (name.contains("_Cont"))
        leftOut = {"CantDocsUtil", "CantDocsAnulados", "CantDocsEmi", "RngDocsUtil", "RngDocsAnulados"};
    if (!name.contains("_Tck"))
        leftOut << "CantDocsMay_topeUI";
    test::fill(summary, leftOut);
    // Comes after fill(), which would otherwise overwrite the type with a value of its own.
    setType(summary, type);
}

TEST_F(PublishedSchemas, AcceptADailyReportWithEverySummary)
{
    ReporteDefType report;
    test::fill(*report.caratula);
    // The schema has a name of its own for the lines of export dispatch notes.
    report.rrem_exp->rsmndata->montos._xmlname = "Mnts_Rem_Exp_Item";
    report.rrem_exp_cont->rsmndata->montos._xmlname = "Mnts_Rem_Exp_Item";

    // The first member is the caratula, filled above; the others are the summaries, matched to
    // summaryTypes by position. The first gets 101 and the last 253. The size check keeps the
    // index inside both lists.
    const auto summaries = report.recordClass().members.subspan(1);
    ASSERT_EQ(summaries.size(), std::size(summaryTypes));
    // made() has to return a part that already exists, or the names set above for the export
    // dispatch notes would be lost.
    for (std::size_t index = 0; index < summaries.size(); ++index)
        fillSummary(
            std::get<PartHolder*>(summaries[index].addressIn(report))->made(*summaries[index].partClass),
            summaryTypes[index]);
    expectAccepted(report, "ReporteDiarioCFE.xsd", "Reporte");
}

TEST_F(PublishedSchemas, AcceptADailyReportWhoseSummariesCountNothing)
{
    ReporteDefType report;
    test::fill(*report.caratula);
    const auto summaries = report.recordClass().members.subspan(1);
    // Only the type is set, which is enough for a summary to count as filled and be written.
    for (std::size_t index = 0; index < summaries.size(); ++index)
        setType(std::get<PartHolder*>(summaries[index].addressIn(report))->made(*summaries[index].partClass),
                summaryTypes[index]);

    const QByteArray text = report.toXml();
    // Each summary requires one count of its kind, and forbids the other.
    EXPECT_EQ(text.count("<RsmnData>\n<CantDocsUtil>0</CantDocsUtil>\n</RsmnData>"), 21);
    // The two counts of 21 add up to the 42 summaries.
    EXPECT_EQ(text.count("<RsmnData>\n<CantCFCEmi>0</CantCFCEmi>\n</RsmnData>"), 21);
    expectAccepted(text, "ReporteDiarioCFE.xsd", "Reporte");

    // An empty summary is still left out.
    report.rt_cont->tipocomp = 0;
    // The search text has no opening bracket, so it would find the start tag as well as the end
    // tag.
    EXPECT_FALSE(report.toXml().contains("Rsmn_Tck_Cont>"));
}

} // namespace
} // namespace vardel::records
