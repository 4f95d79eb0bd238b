/*
 * Judges signatures and opens encrypted documents with the programs xmlsec1 and openssl, so that
 * the results do not rest on the project's own cryptography.
 */
#include "einvoice/signature_checks.h"

#include "einvoice/test_certificate.h"
#include "lib/text/xml_scanning.h"
#include "support/tools.h"

namespace vardel::test {

testing::AssertionResult signatureVerifies(const QByteArray& document, const QString& certificateFile)
{
    const ToolResult result =
        runTool("xmlsec1", {"--verify", "--trusted-pem", certificateFile, "-"}, document);
    if (result.status == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.errors.toStdString() << document.toStdString();
}

QByteArrayList signedElements(const QByteArray& text, const QByteArray& tag)
{
    QByteArrayList elements;
    // Elements are numbered from 1, so the count so far plus one asks for the next, and an empty
    // answer ends the loop.
    for (QByteArray next; !(next = gettoken(text, tag, static_cast<int>(elements.size()) + 1)).isEmpty();)
        elements << next;
    return elements;
}

namespace {

QByteArray cipherValue(const QByteArray& document, int n)
{
    return QByteArray::fromBase64(getValue(gettoken(document, "CipherValue", n)));
}

} // namespace

QByteArray recipientsIvAndKey(const QByteArray& document)
{
    return openssl({"pkeyutl", "-decrypt", "-inkey", "dgiprueba.key"}, cipherValue(document, 1));
}

QByteArray decryptedByRecipient(const QByteArray& document)
{
    // The first 16 hexadecimal digits are the 8 bytes of the IV and the rest is the key. With
    // "-nopad" the padding stays in the result.
    const QString hex = recipientsIvAndKey(document).toHex();
    return openssl({"enc", "-d", "-des-ede3-cbc", "-nopad", "-iv", hex.left(16), "-K", hex.mid(16)},
                   cipherValue(document, 2));
}

} // namespace vardel::test
