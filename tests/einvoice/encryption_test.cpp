/*
 * Checks xtriple, which puts an encrypted element in the place of the fiscal data in a document.
 * The fixture writes the recipient's certificate, and the tests decrypt the result as the
 * recipient would, since the encrypted values differ from run to run. The last test signs an
 * encrypted document, to show that both steps work together in that order.
 */
#include "einvoice/fiscal_encryption.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "lib/text/xml_scanning.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QFile>

namespace vardel::test {
namespace {

// The two tags take 19 + 20 = 39 bytes, so the content decides the filling up to a multiple of 8:
// one byte makes 40, two make 41.
QByteArray fiscalData(const QByteArray& content)
{
    return "<Compl_Fiscal_Data>" + content + "</Compl_Fiscal_Data>";
}

class FiscalEncryption : public testing::Test {
protected:
    // The sandbox member is already built when this body runs, so the certificate is written with
    // the sandbox in place.
    FiscalEncryption() { TestCertificate{.base = "dgiprueba"}.write(); }

    // Counts from 1: the first value is the encrypted key, the second the encrypted content.
    static QByteArray cipherValue(const QByteArray& document, int n)
    {
        return getValue(gettoken(document, "CipherValue", n));
    }

    Sandbox sandbox;
};

TEST_F(FiscalEncryption, OnlyTheFirstElementIsReplacedAndTheRecipientReadsIt)
{
    // A tag whose name only begins the same must be passed over.
    const QByteArray before = "<CFE>ñ<Compl_Fiscal_DataX/>";
    // A second element, with an attribute, that must stay readable.
    const QByteArray after = R"(<Compl_Fiscal_Data a="1">2</Compl_Fiscal_Data></CFE>)";
    const QByteArray result = xtriple(before + fiscalData("\xF1") + after);

    // The two encrypted values are taken from the result itself, so this compares everything
    // around them; the decryption below checks the values.
    EXPECT_EQ(
        result,
        before +
            R"(<EncryptedData xmlns="http://www.w3.org/2001/04/xmlenc#" xmlns:xenc="http://www.w3.org/2001/04/xmlenc#" Type="http://www.w3.org/2001/04/xmlenc#Element">
<EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#tripledes-cbc"/>
<KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#" xmlns:dsig="http://www.w3.org/2000/09/xmldsig#">
<EncryptedKey xmlns="http://www.w3.org/2001/04/xmlenc#" Recipient="name:CERT_DGI_EFACTURA">
<EncryptionMethod Algorithm="http://www.w3.org/2001/04/xmlenc#rsa-1_5"/>
<KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#"><KeyName>CERT_DGI_EFACTURA</KeyName></KeyInfo>
<CipherData><CipherValue>)" +
            cipherValue(result, 1) +
            "</CipherValue></CipherData></EncryptedKey></KeyInfo>\n<CipherData><CipherValue>" +
            cipherValue(result, 2) + "</CipherValue></CipherData></EncryptedData>" + after);
    // 40 characters need no filling; 41 get 7 blanks.
    EXPECT_EQ(decryptedByRecipient(result), fiscalData("\xF1"));
    EXPECT_EQ(decryptedByRecipient(xtriple(fiscalData("12"))), fiscalData("12") + "       ");
}

TEST_F(FiscalEncryption, KeyAndIvAreFreshUnlessSet)
{
    const QByteArray first = recipientsIvAndKey(xtriple(fiscalData("1")));
    const QByteArray second = recipientsIvAndKey(xtriple(fiscalData("1")));
    // The first 8 bytes are the initialization vector, the rest is the key.
    EXPECT_NE(first.left(8), second.left(8));
    EXPECT_NE(first.mid(8), second.mid(8));

    const QByteArray iv = "0123456789abcdef";
    const QByteArray key = "00112233445566778899aabbccddeeff1032547698badcfe";
    sandbox.setVariable("VARDEL_CONTENT_IV", iv);
    // 48 hex digits make the 24 bytes of a triple DES key.
    sandbox.setVariable("VARDEL_CONTENT_KEY", key);
    EXPECT_EQ(recipientsIvAndKey(xtriple(fiscalData("1"))).toHex(), iv + key);

    // 46 digits are 23 bytes, one too few: the document comes back as it was.
    sandbox.setVariable("VARDEL_CONTENT_KEY", key.chopped(2));
    EXPECT_EQ(xtriple(fiscalData("1")), fiscalData("1"));
}

TEST_F(FiscalEncryption, WithoutTheElementOrTheCertificateNothingChanges)
{
    // Empty, without the element, and with a start tag that is not closed.
    for (const QByteArray document : {"", "<CFE></CFE>", "<CFE><Compl_Fiscal_Data>1</CFE>"})
        EXPECT_EQ(xtriple(document), document);
    ASSERT_TRUE(QFile::remove("dgiprueba.pem"));
    EXPECT_EQ(xtriple(fiscalData("1")), fiscalData("1"));
}

TEST_F(FiscalEncryption, TheResultCanBeSigned)
{
    const TestSession session;
    const QByteArray result = xCryptoSign(1, xtriple("<CFE>" + fiscalData("1") + "</CFE>"), "CFE");
    EXPECT_TRUE(signatureVerifies(result, session.certificate.file()));
    // Signing must not alter the encrypted content.
    EXPECT_EQ(decryptedByRecipient(result), fiscalData("1"));
}

} // namespace
} // namespace vardel::test
