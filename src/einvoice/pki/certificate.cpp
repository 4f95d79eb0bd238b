/*
 * Reads an X.509 certificate with OpenSSL and gives its parts as Qt values. read loads the bytes,
 * decode takes them as PEM or DER, and a certificate is handed out when both its dates could be
 * read, so the accessors can rely on a handle that is not null. Names, dates and the serial number
 * are converted afresh at each call.
 */
#include "einvoice/pki/certificate.h"

#include "einvoice/pki/bytes.h"
#include "einvoice/pki/failure.h"

#include <openssl/pem.h>

namespace vardel::pki {
namespace {

using Bio = CHandle<BIO, BIO_free>;

// OPENSSL_free is a macro, so a handle needs a real function to name as its deleter.
void freeText(char* text)
{
    OPENSSL_free(text);
}

/// Without it OpenSSL would ask at the terminal when a PEM file claims to be encrypted.
int noPassPhrase(char*, int, int, void*)
{
    return -1;
}

Certificate::Handle decode(const QByteArray& bytes)
{
    if (!bytes.contains("-----BEGIN ")) {
        const unsigned char* der = input(bytes);
        return Certificate::Handle{d2i_X509(nullptr, &der, bytes.size())};
    }
    // This BIO reads from bytes without copying, so bytes has to outlive it.
    const Bio pem{BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()))};
    return Certificate::Handle{pem ? PEM_read_bio_X509(pem.get(), nullptr, noPassPhrase, nullptr) : nullptr};
}

QString oneLine(const X509_NAME* name)
{
    const Bio text{BIO_new(BIO_s_mem())};
    // RFC 2253 puts the last part of the name first, with commas between. Clearing ESC_MSB leaves
    // accented letters as UTF-8 instead of backslash escapes.
    if (!text || X509_NAME_print_ex(text.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) < 0)
        return {};
    char* data = nullptr;
    const long size = BIO_get_mem_data(text.get(), &data);
    return QString::fromUtf8(data, size);
}

QDateTime momentOf(const ASN1_TIME* time)
{
    std::tm parts{};
    if (ASN1_TIME_to_tm(time, &parts) != 1)
        return {};
    // Years count from 1900 and months from 0: 125 and 0 mean January 2025.
    return {QDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday},
            QTime{parts.tm_hour, parts.tm_min, parts.tm_sec}, Qt::UTC};
}

} // namespace

std::optional<Certificate> Certificate::read(const QString& file)
{
    const auto bytes = fileBytes(file);
    if (!bytes)
        return std::nullopt;
    Certificate certificate{decode(*bytes)};
    if (!certificate.m_certificate || !certificate.notBefore().isValid() || !certificate.notAfter().isValid())
        return fail(Failure::BadData);
    return certificate;
}

QByteArray Certificate::der() const
{
    return derOf(i2d_X509, m_certificate.get());
}

QString Certificate::serialNumber() const
{
    // The serial number belongs to the certificate and is not freed here; the BIGNUM and its
    // digits are new and are.
    const CHandle<BIGNUM, BN_free> number{
        ASN1_INTEGER_to_BN(X509_get0_serialNumber(m_certificate.get()), nullptr)};
    const CHandle<char, freeText> digits{number ? BN_bn2dec(number.get()) : nullptr};
    return QString::fromLatin1(digits.get());
}

QString Certificate::issuerName() const
{
    return oneLine(X509_get_issuer_name(m_certificate.get()));
}

QString Certificate::subjectName() const
{
    return oneLine(X509_get_subject_name(m_certificate.get()));
}

QDateTime Certificate::notBefore() const
{
    return momentOf(X509_get0_notBefore(m_certificate.get()));
}

QDateTime Certificate::notAfter() const
{
    return momentOf(X509_get0_notAfter(m_certificate.get()));
}

std::optional<RsaKey> Certificate::publicKey() const
{
    // X509_get_pubkey gives a reference of its own, which the handle takes over.
    return RsaKey::of(RsaKey::Handle{X509_get_pubkey(m_certificate.get())});
}

std::optional<RsaKey> keyOfCertificate(const QString& file)
{
    const auto certificate = Certificate::read(file);
    return certificate ? certificate->publicKey() : std::nullopt;
}

} // namespace vardel::pki
