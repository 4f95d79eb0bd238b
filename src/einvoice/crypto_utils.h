#pragma once

#include "einvoice/signing/signer.h"
#include "platform/host/clock.h"

namespace vardel {

/// A company's certificate with its private key, and the signatures made with them. Callers reach it
/// through the certificate session. The key stays inside, and the pass phrase is not kept.
class xCryptoUtils {
public:
    /// Stays empty: a failure is shown in a message.
    QString errmsg;
    /// Whether SignXML was ever asked to include the certificate, which it does in any case.
    bool includebase64cert = false;
    /// In UTF-8.
    QByteArray issuername;
    /// In decimal digits.
    QString issuerserial;
    /// The DER encoding as one line of base64.
    QString x509certificate;
    QString publickey;
    /// The PKCS#12 file.
    QString privkfile;
    /// "RUC" and the company's tax number.
    QString _rut;
    /// The certificate's file name in lower case, without ".pem".
    QString _base;
    /// The end of validity, in UTC.
    QDateTime _notafter;

    /// Loads the certificate `file`, which ends in "pem", and the key in the ".pfx" file beside it.
    /// Gives `_rut`, or the empty text after a message.
    QString FindCertificate(const QString& file, const QString& password, const Clock& clock = systemClock);
    /// True, after a message, when the certificate's validity has ended.
    bool reportIfExpired(const Clock& clock) const;

    // The three give UTF-8, and an empty result when what they are to sign is not well-formed XML.

    /// The document cleaned to ASCII, with every `tag` element signed in its place. White space alone between
    /// two of them is dropped.
    QByteArray SignXML(const QByteArray& document, const QString& tag, int includeCertificate);
    /// One element signed, without cleaning.
    QByteArray SignTag2(const QByteArray& element, const QString& tag) const;
    /// The WS-Security envelope of one of the tax authority's operations; empty for an unknown one.
    QByteArray SignSoap(const QByteArray& payload, const QString& operation) const;

private:
    std::optional<signing::Signer> m_signer;
};

} // namespace vardel
