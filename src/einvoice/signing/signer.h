#pragma once

#include "einvoice/pki/rsa_key.h"

namespace vardel::signing {

/// Who signs: the private key, and what a signature tells of its certificate.
struct Signer {
    pki::RsaKey privatekey;
    QString certificateBase64;
    QString issuerName;
    QString serialNumber;
};

/// What sets one kind of signature apart from the other. Both use RSA with SHA-1.
struct SignatureProfile {
    /// Namespace declarations of SignedInfo after its own, each with a blank in front.
    QString moreNamespaces;
    QString canonicalization;
    QString uri;
    /// The Transforms element, if any.
    QString transforms;
};

/// In ASCII.
struct SignatureParts {
    /// The SignedInfo element, exactly as it was signed.
    QByteArray signedInfo;
    /// The SignatureValue element.
    QByteArray signatureValue;
};

/// Signs the canonical form of what the profile's URI refers to.
std::optional<SignatureParts> sign(const QByteArray& canonicalBytes, const SignatureProfile& profile,
                                   const Signer& signer);

} // namespace vardel::signing
