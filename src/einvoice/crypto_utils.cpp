/*
 * Loads a certificate with its private key and signs with the pair. FindCertificate checks both
 * files and fills the fields and the signer together; the Sign methods need that signer and give
 * an empty result until it is there. The text to sign passes through charactersOf in SignTag2 and
 * SignSoap, so Latin-1 input comes out as UTF-8, while SignXML hands its bytes on as they are.
 */
#include "einvoice/crypto_utils.h"

#include "einvoice/conversions.h"
#include "einvoice/pki/pkcs12.h"
#include "einvoice/signing/enveloped_signature.h"
#include "einvoice/signing/soap_envelope.h"
#include "lib/text/password_scramble.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

QString refuse(const QString& message)
{
    messages().warn(message);
    return {};
}

bool reportIfPast(const QDateTime& notAfter, const Clock& clock)
{
    // Whole seconds are compared, so the certificate still counts as valid during the last second
    // that it names.
    if (clock().toSecsSinceEpoch() <= notAfter.toSecsSinceEpoch())
        return false;
    messages().warn("Este Certificado caducó en " + notAfter.toString(Qt::ISODate));
    return true;
}

QString taxNumberIn(const QString& subject)
{
    constexpr qsizetype length = 15;
    const qsizetype at = subject.indexOf("=RUC");
    // The cut starts after the equals sign and takes 15 characters: "serialNumber=RUC123456789012"
    // gives "RUC123456789012". Without a match the bare "RUC" stands in, so a loaded certificate
    // never gives the empty text that means failure.
    return at < 0 ? "RUC" : subject.mid(at + 1, length);
}

} // namespace

QString xCryptoUtils::FindCertificate(const QString& file, const QString& password, const Clock& clock)
{
    const auto certificate = pki::Certificate::read(file);
    if (!certificate)
        return refuse("No pudo leerse el Archivo de Certificado '" + file + "'");
    const QString serial = certificate->serialNumber();
    const auto publicKey = certificate->publicKey();
    if (serial.isEmpty() || !publicKey)
        return refuse("No pudo leerse el archivo de certificado '" + file + "'");
    if (clock() < certificate->notBefore())
        return refuse("Este Certificado recién será válido a partir de " +
                      certificate->notBefore().toString(Qt::ISODate));
    if (reportIfPast(certificate->notAfter(), clock))
        return {};

    const bool isPem = file.endsWith("pem", Qt::CaseInsensitive);
    const QString base = lowerCase(isPem ? file.left(file.size() - 4) : trimBlanks(file));
    const QString keyFile = isPem ? base + ".pfx" : QString{};
    if (isPem && !fileExists(keyFile))
        return refuse("No se encuentra Archivo de Clave Privada '" + keyFile + "'");
    // An empty password makes the base name the pass phrase; any other goes through xencripta
    // first.
    auto content = pki::Pkcs12::read(keyFile, password.isEmpty() ? base : xencripta(password));
    if (!content || !content->privateKey)
        return refuse("No es válida la contraseña");
    // After a renewal the two files easily get out of step, and no signature would verify.
    if (!content->privateKey->hasPublicHalf(*publicKey))
        return refuse("El Archivo de Clave Privada '" + keyFile + "' no corresponde al Certificado");

    // Nothing is assigned before this point, so a refused load leaves the object as it was.
    issuername = certificate->issuerName().toUtf8();
    issuerserial = serial;
    x509certificate = cnvB64StrFromBytes(certificate->der());
    publickey = publicKey->publicText();
    privkfile = keyFile;
    _base = base;
    _notafter = certificate->notAfter();
    _rut = taxNumberIn(certificate->subjectName());
    // The key is moved out of content here, so the check of its public half has to come earlier.
    m_signer = {std::move(*content->privateKey), x509certificate, certificate->issuerName(), serial};
    return _rut;
}

bool xCryptoUtils::reportIfExpired(const Clock& clock) const
{
    return reportIfPast(_notafter, clock);
}

QByteArray xCryptoUtils::SignXML(const QByteArray& document, const QString& tag, int includeCertificate)
{
    if (includeCertificate == 1)
        includebase64cert = true;
    return m_signer ? signing::signDocument(document, tag, *m_signer) : QByteArray{};
}

QByteArray xCryptoUtils::SignTag2(const QByteArray& element, const QString& tag) const
{
    return m_signer ? signing::signElement(charactersOf(element).toUtf8(), tag, *m_signer) : QByteArray{};
}

QByteArray xCryptoUtils::SignSoap(const QByteArray& payload, const QString& operation) const
{
    const services::Operation* known = services::findOperation(operation);
    if (!m_signer || !known)
        return {};
    return signing::soapEnvelope(*known, charactersOf(payload), *m_signer).toUtf8();
}

} // namespace vardel
