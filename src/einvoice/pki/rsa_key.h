#pragma once

#include "platform/values/c_handle.h"

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <optional>

namespace vardel::pki {

/// An RSA key: a public one, or a private one with its public half.
class RsaKey {
public:
    using Handle = CHandle<EVP_PKEY, EVP_PKEY_free>;

    /// Nothing for no key or a key of another kind.
    static std::optional<RsaKey> of(Handle key);
    /// From a file in PEM or DER; the pass phrase matters only when it is encrypted.
    static std::optional<RsaKey> readPrivate(const QString& file, const QString& passPhrase = {});
    static std::optional<RsaKey> readPublic(const QString& file);

    /// Key texts are PEM, without encryption.
    QString privateText() const;
    QString publicText() const;
    /// The public half as XML Signature's RSAKeyValue element.
    QString publicXml() const;
    bool hasPublicHalf(const RsaKey& publicKey) const;

    /// The PKCS#1 v1.5 signature of the message's SHA-1 digest.
    std::optional<QByteArray> sign(QByteArrayView message) const;
    /// The message encrypted to this key under PKCS#1 v1.5.
    std::optional<QByteArray> encrypt(QByteArrayView message) const;

private:
    explicit RsaKey(Handle key) : m_key(std::move(key)) {}

    Handle m_key;
    /// Made at the first signature and kept for the next: making it takes about as long as hashing a CFE.
    mutable CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> m_signing;
};

} // namespace vardel::pki
