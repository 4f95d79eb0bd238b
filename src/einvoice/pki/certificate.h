#pragma once

#include "einvoice/pki/rsa_key.h"

#include <QDateTime>

#include <openssl/x509.h>

namespace vardel::pki {

/// An X.509 certificate.
class Certificate {
public:
    using Handle = CHandle<X509, X509_free>;

    explicit Certificate(Handle certificate) : m_certificate(std::move(certificate)) {}
    /// From a file in PEM or DER.
    static std::optional<Certificate> read(const QString& file);

    QByteArray der() const;
    /// In decimal digits; empty when it cannot be read.
    QString serialNumber() const;
    /// Names are on one line, in the form of RFC 2253 that XML Signature asks for.
    QString issuerName() const;
    QString subjectName() const;
    /// In UTC.
    QDateTime notBefore() const;
    QDateTime notAfter() const;
    std::optional<RsaKey> publicKey() const;

private:
    Handle m_certificate;
};

/// The public key of the certificate in a file.
std::optional<RsaKey> keyOfCertificate(const QString& file);

} // namespace vardel::pki
