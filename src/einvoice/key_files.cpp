/*
 * Turns certificate and key files into other forms: xmakecert writes new files, and the key
 * functions give PEM or XML text. Failures travel in two ways, since xmakecert returns a code
 * while the key functions return an empty string; pkiGetLastError then describes what the PKI
 * layer recorded last.
 */
#include "einvoice/key_files.h"

#include "einvoice/pki/bytes.h"
#include "einvoice/pki/failure.h"
#include "einvoice/pki/pkcs12.h"
#include "lib/system/file_strings.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

int failureCode(pki::Failure failure)
{
    // Recording it too keeps pkiGetLastError in step with the returned code.
    pki::fail(failure);
    return static_cast<int>(failure);
}

bool write(const QString& file, const QByteArray& bytes)
{
    // A partly written file counts as a failure.
    return WriteFileFromString(file, bytes) == bytes.size();
}

} // namespace

int xmakecert(const QString& file, const QString& password)
{
    // The outputs share this trimmed, lower-case base: " Firma.PFX" gives firma.cer and firma.pem.
    QString base = lowerCase(trimBlanks(file));
    if (base.endsWith(".pfx"))
        base.chop(4);
    if (!fileExists(base + ".pfx"))
        return -1;

    const auto content = pki::Pkcs12::read(base + ".pfx", password);
    // The code is fetched straight after the failed read, before another PKI call can replace it.
    if (!content)
        return static_cast<int>(pki::lastFailure());
    if (!content->certificate)
        return failureCode(pki::Failure::BadData);
    const QByteArray der = content->certificate->der();
    // The .cer is written first and stays behind when the .pem fails.
    if (!write(base + ".cer", der) || !write(base + ".pem", pki::pemText(der, "CERTIFICATE")))
        return failureCode(pki::Failure::CannotWrite);
    return 0;
}

QString rsaReadPrivateKey(const QString& encryptedFile, const QString& password)
{
    const auto key = pki::RsaKey::readPrivate(encryptedFile, password);
    return key ? key->privateText() : QString{};
}

QString rsaReadPrivateKeyInfo(const QString& unencryptedFile)
{
    return rsaReadPrivateKey(unencryptedFile, {});
}

QString rsaReadPublicKey(const QString& file)
{
    const auto key = pki::RsaKey::readPublic(file);
    return key ? key->publicText() : QString{};
}

QString rsaGetPublicKeyFromCert(const QString& certificateFile)
{
    const auto key = pki::keyOfCertificate(certificateFile);
    return key ? key->publicText() : QString{};
}

QString GetRSAKeyValueFromCert(const QString& certificateFile)
{
    if (const auto key = pki::keyOfCertificate(certificateFile))
        return key->publicXml();
    messages().warn("Cannot read certificate file '" + certificateFile + "'");
    return {};
}

QString pkiGetLastError()
{
    return pki::describe(pki::lastFailure());
}

QString pkiErrorLookup(int code)
{
    return pki::describe(static_cast<pki::Failure>(code));
}

} // namespace vardel
