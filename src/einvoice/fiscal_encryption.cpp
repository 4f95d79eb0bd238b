/*
 * Encrypts one element of a document with triple DES and puts the result in its place. The content
 * key and IV come from the settings or are drawn at random, and both are wrapped with the RSA key
 * of the recipient's certificate. encryptedData writes the two results as XML, which xtriple
 * splices into a copy of the document. A failure on the way gives an empty optional, which xtriple
 * turns into the unchanged document.
 */
#include "einvoice/fiscal_encryption.h"

#include "einvoice/conversions.h"
#include "einvoice/pki/certificate.h"
#include "einvoice/pki/ciphers.h"
#include "einvoice/xml/element_search.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"
#include "platform/host/settings.h"

#include <QStringList>

namespace vardel {
namespace {

std::optional<QByteArray> settingOrRandom(const QString& hex, qsizetype size)
{
    // A setting that is no hexadecimal gives an empty array here, not an empty optional, so it
    // passes the check for missing values and is left to the cipher to refuse.
    return hex.isEmpty() ? pki::randomBytes(size) : cnvBytesFromHexStr(hex);
}

QString encryptedData(const QByteArray& wrappedKey, const QByteArray& cipherText)
{
    using xml::attribute;
    const auto method = [](const QString& algorithm) {
        return "<EncryptionMethod" + attribute("Algorithm", algorithm) + "/>";
    };
    const auto cipherData = [](const QByteArray& bytes) {
        return xml::element("CipherData", xml::element("CipherValue", cnvB64StrFromBytes(bytes)));
    };
    // The elements carry no prefix, so each change between the two standards' namespaces is a default
    // namespace of its own: the key information is XML Signature's, the encrypted key XML Encryption's.
    const QString encryption = attribute("xmlns", xml::id::encryption);
    const QString signature = attribute("xmlns", xml::id::signature);
    const QStringList lines{
        "<EncryptedData" + encryption + attribute("xmlns:xenc", xml::id::encryption) +
            attribute("Type", xml::id::encryptedElement) + ">",
        method(xml::id::tripleDesCbc),
        "<KeyInfo" + signature + attribute("xmlns:dsig", xml::id::signature) + ">",
        "<EncryptedKey" + encryption + R"( Recipient="name:CERT_DGI_EFACTURA">)",
        method(xml::id::rsaKeyTransport),
        "<KeyInfo" + signature + "><KeyName>CERT_DGI_EFACTURA</KeyName></KeyInfo>",
        cipherData(wrappedKey) + "</EncryptedKey></KeyInfo>",
        cipherData(cipherText) + "</EncryptedData>",
    };
    return lines.join(u'\n');
}

std::optional<QString> encrypted(QByteArray text)
{
    const auto publicKey = pki::keyOfCertificate("dgiprueba.pem");
    const auto key = settingOrRandom(settings::contentKey(), pki::tripleDesKeySize);
    const auto iv = settingOrRandom(settings::contentIv(), pki::tripleDesBlockSize);
    if (!publicKey || !key || !iv)
        return std::nullopt;

    // CBC works on whole blocks of 8 bytes, so 21 bytes get three blanks and 24 get none. The
    // blanks follow the element's end tag and leave its content alone.
    while (text.size() % pki::tripleDesBlockSize != 0)
        text += ' ';
    const auto cipherText = pki::encryptTripleDes(text, *key, *iv);
    // The IV goes first: a recipient has to split the unwrapped bytes in that order.
    const auto wrappedKey = publicKey->encrypt(*iv + *key);
    if (!cipherText || !wrappedKey)
        return std::nullopt;
    return encryptedData(*wrappedKey, *cipherText);
}

} // namespace

QByteArray xtriple(const QByteArray& document)
{
    const QByteArrayView element = xml::firstElement(document, "Compl_Fiscal_Data");
    const auto replacement = element.isEmpty() ? std::nullopt : encrypted(element.toByteArray());
    if (!replacement)
        return document;
    // The element is a view into document's own buffer, which makes this difference its offset;
    // the copy is what gets changed.
    return QByteArray{document}.replace(element.data() - document.data(), element.size(),
                                        replacement->toLatin1());
}

} // namespace vardel
