// Real documents of another issuer: each is read into the record that its root element names, written back
// and compared with what it was, signed whole, and put before xmllint with the tax authority's schemas and
// before xmlsec1.

#include "einvoice/records/class_table.h"
#include "einvoice/records/classes.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "einvoice/xml/document.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QDir>

#include <algorithm>

namespace vardel::records {
namespace {

struct DocumentKind {
    QLatin1StringView root;
    QString recordClass;
    QString schema;
    /// The elements that signing signs.
    QByteArray signedTag;
};

const DocumentKind kinds[] = {
    {QLatin1StringView{"CFE"}, "dgi_CFEDefType", "CFEDGI.xsd", "CFE"},
    {QLatin1StringView{"EnvioCFE"}, "dgi_EnvioCFE", "EnvioCFE.xsd", "CFE"},
    {QLatin1StringView{"EnvioCFE_entreEmpresas"}, "EnvioCFE_entreEmpresas", "EnvioCFE_entreEmpresas.xsd",
     "CFE"},
    {QLatin1StringView{"Reporte"}, "ReporteDefType", "ReporteDiarioCFE.xsd", "Reporte"},
};

/// What no record holds, and reading passes over.
const QStringList unheld{"IDEmisor", "IndPagCta3ros", "TotMntCredFisc"};

struct Sample {
    QString file;
    /// The elements signed in what is written back.
    qsizetype signatures;
    /// Empty for a document that is valid once signed; otherwise a piece of every error that it brings from
    /// an older edition of the schemas.
    QByteArray inheritedError;
};

/// Whether every error that xmllint gives names the inherited one.
testing::AssertionResult onlyInherited(const test::ToolResult& validation, const QByteArray& inherited)
{
    const QByteArrayList lines = validation.errors.split('\n');
    const bool named = std::ranges::all_of(
        lines, [&](const QByteArray& line) { return !line.contains("error") || line.contains(inherited); });
    if (validation.status != 0 && validation.errors.contains(inherited) && named)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << validation.errors.toStdString();
}

class ForeignDocuments : public testing::Test {
protected:
    void SetUp() override
    {
        if (!schemas.exists("CFEDGI.xsd") || !samples.exists())
            GTEST_SKIP() << "Set VARDEL_CFE_SCHEMAS and VARDEL_CFE_SAMPLES to the folders of the tax "
                            "authority's schemas and of another issuer's documents";
    }

    static QDir folder(const char* variable, const char* otherwise)
    {
        return QDir{test::sourcePath({})}.absoluteFilePath(qEnvironmentVariable(variable, otherwise));
    }

    const QDir schemas = folder("VARDEL_CFE_SCHEMAS", "../shared/cfe-schemas");
    const QDir samples = folder("VARDEL_CFE_SAMPLES", "../shared/cfe-samples");
    const test::Sandbox sandbox;
    const test::TestSession session;
};

TEST_F(ForeignDocuments, AreWrittenBackAsTheyWereAndSignedValidly)
{
    const Sample cases[] = {
        // Remittances whose lines are not indicated as such.
        {"Sob_219999830019_20160623_1.xml", 4, "IndFact"},
        {"Sob_219999830019_20160623_2.xml", 8, "IndFact"},
        {"single-Sob1_cfe.2.xml", 1, "IndFact"},
        {"single-Sob1_cfe.1.xml", 1, ""},
        {"single-Sob1_cfe.3.xml", 1, ""},
        {"single-Sob1_cfe.4.xml", 1, ""},
        // Envelopes whose cover page lacks the certificate.
        {"cfe-unsigned.xml", 1, "X509Certificate"},
        {"cfe-signedByApp.xml", 1, "X509Certificate"},
        {"cfe-signed.xml", 1, ""},
        {"single-cfe-unsigned.1.xml", 1, ""},
        {"single-cfe-signed.1.xml", 1, ""},
        // Envelopes without a cover page.
        {"A_98_unsigned.xml", 1, "Caratula"},
        {"A_98_signed.xml", 1, "Caratula"},
        {"single-A_98_unsigned.1.xml", 1, ""},
        // A contingency summary that counts the documents used, as an older edition had it.
        {"reporteDiario.xml", 1, "CantDocsUtil"},
        {"fixed140-reporteDiario.xml", 1, ""},
        {"fixed140-reporteDiario-more.xml", 1, ""},
    };
    for (const auto& [file, signatures, inheritedError] : cases) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray original = test::readFile(samples.filePath(file));
        const auto document = xml::Document::parse(original);
        ASSERT_TRUE(document);
        const QLatin1StringView root = document->documentElement().localName();
        const auto kind = std::ranges::find(kinds, root, &DocumentKind::root);
        ASSERT_NE(kind, std::end(kinds)) << root.data();

        const auto record = createRecord(kind->recordClass);
        test::writeFile("original.xml", original);
        ASSERT_EQ(record->FromXml("original.xml"), XmlFile::Read);
        const QByteArray written = record->toXml();
        test::writeFile("written.xml", written);
        const test::ToolResult comparison = test::runTool(
            test::python, QStringList{test::sourcePath("tests/einvoice/same_elements.py"),
                                      sandbox.path("original.xml"), sandbox.path("written.xml")} +
                              unheld);
        EXPECT_EQ(comparison.status, 0) << comparison.output.toStdString() << comparison.errors.toStdString();

        const QByteArray signedText = xCryptoSign(1, written, kind->signedTag);
        // A byte that is not UTF-8 is dropped alone: the letters around it are cleaned as they were.
        if (const qsizetype name = written.indexOf("<NomItem>"); name >= 0) {
            const QByteArray spoilt = QByteArray{written}.insert(name + 9, '\xFF');
            EXPECT_EQ(xCryptoSign(1, spoilt, kind->signedTag), signedText);
        }
        // Its values in apostrophes, as some libraries write them, it is signed the same.
        QByteArray apostrophes = written;
        bool inTag = false;
        for (char& byte : apostrophes) {
            inTag = byte == '<' || (inTag && byte != '>');
            if (inTag && byte == '"')
                byte = '\'';
        }
        ASSERT_TRUE(apostrophes.startsWith("<?xml version='1.0'"));
        EXPECT_EQ(xCryptoSign(1, apostrophes, kind->signedTag), signedText);
        const test::ToolResult validation = test::runTool(
            "xmllint", {"--noout", "--nonet", "--schema", schemas.filePath(kind->schema), "-"}, signedText);
        if (inheritedError.isEmpty())
            EXPECT_EQ(validation.status, 0) << validation.errors.toStdString();
        else
            EXPECT_TRUE(onlyInherited(validation, inheritedError));

        // Signed again, each keeps one signature: the new one.
        EXPECT_EQ(xCryptoSign(1, signedText, kind->signedTag), signedText);
        const QByteArrayList elements = test::signedElements(signedText, kind->signedTag);
        EXPECT_EQ(elements.size(), signatures);
        for (const QByteArray& element : elements)
            EXPECT_TRUE(test::signatureVerifies(element, session.certificate.file()));
        // Each CFE is signed in its place, beside its adenda.
        EXPECT_EQ(signedText.count("<CFE_Adenda>"), written.count("<CFE_Adenda>"));
        EXPECT_EQ(signedText.count("</CFE>\n<Adenda>"), written.count("</CFE>\n<Adenda>"));

        // Spoilt, the same document loads nothing.
        const qsizetype rootStart = original.startsWith("<?") ? original.indexOf("?>") + 2 : 0;
        const QByteArray spoilt[] = {
            original.first(original.size() / 2),
            QByteArray{original}.insert(rootStart, "<!DOCTYPE a [<!ENTITY e 'x'>]>"),
        };
        for (const QByteArray& bytes : spoilt) {
            test::writeFile("spoilt.xml", bytes);
            const auto untouched = createRecord(kind->recordClass);
            EXPECT_EQ(untouched->FromXml("spoilt.xml"), XmlFile::NotXml);
            EXPECT_TRUE(untouched->esNulo());
        }
    }
}

TEST_F(ForeignDocuments, ACfeSignedByAnotherIsSignedAnew)
{
    QByteArray cfe = test::readFile(samples.filePath("single-Sob1_cfe.1.xml"));
    cfe.replace("xmlns:ns0=", "xmlns=").replace("ns0:", "");
    ASSERT_EQ(cfe.count("<Signature "), 1);
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        const QByteArray signedText = xCryptoSign(mode, cfe, "CFE");
        EXPECT_EQ(signedText.count("<Signature "), 1);
        const test::ToolResult validation = test::runTool(
            "xmllint", {"--noout", "--nonet", "--schema", schemas.filePath("CFEDGI.xsd"), "-"}, signedText);
        EXPECT_EQ(validation.status, 0) << validation.errors.toStdString();
        EXPECT_TRUE(test::signatureVerifies(signedText, session.certificate.file()));
    }
}

TEST_F(ForeignDocuments, AnInterchangeEnvelopeWithoutAdendasKeepsItsPlaces)
{
    test::writeFile("original.xml", test::readFile(samples.filePath("Sob_219999830019_20160623_2.xml")));
    EnvioCFE_entreEmpresas envelope;
    ASSERT_EQ(envelope.FromXml("original.xml"), XmlFile::Read);
    for (int index = 1; index <= envelope.cfe_adendas.count(); ++index)
        envelope.cfe_adendas.Item(index)->adenda.Clear();

    const QByteArray signedText = xCryptoSign(1, envelope.toXml(), "CFE");
    EXPECT_EQ(signedText.count("<CFE_Adenda>\n<CFE xmlns="), 8);
    EXPECT_EQ(signedText.count("</CFE>\n</CFE_Adenda>"), 8);
    const QByteArrayList elements = test::signedElements(signedText);
    EXPECT_EQ(elements.size(), 8);
    for (const QByteArray& element : elements)
        EXPECT_TRUE(test::signatureVerifies(element, session.certificate.file()));
}

} // namespace
} // namespace vardel::records
