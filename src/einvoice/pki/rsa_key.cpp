/*
 * Reads RSA keys, writes them as PEM or XML, and signs and encrypts with them through OpenSSL.
 * Both readers take the file's bytes through decode() to of(), which turns away a null handle and
 * other kinds of key. Signing keeps its prepared context in the object, while encryption makes a
 * new one for each call.
 */
#include "einvoice/pki/rsa_key.h"

#include "einvoice/pki/bytes.h"
#include "einvoice/pki/ciphers.h"
#include "einvoice/pki/decpki.h"
#include "einvoice/pki/failure.h"
#include "einvoice/pki/pass_phrase.h"

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace vardel::pki {
namespace {

// Gives a null handle on failure and records nothing itself; that is left to the callers. The null
// input type and structure let OpenSSL find out whether the bytes are PEM or DER.
RsaKey::Handle decode(const QByteArray& bytes, int selection, const QByteArray& passPhrase = {})
{
    EVP_PKEY* key = nullptr;
    const CHandle<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free> decoder{
        OSSL_DECODER_CTX_new_for_pkey(&key, nullptr, nullptr, "RSA", selection, nullptr, nullptr)};
    const unsigned char* data = input(bytes);
    size_t size = bytes.size();
    if (!decoder)
        return nullptr;
    if (!passPhrase.isEmpty())
        OSSL_DECODER_CTX_set_passphrase(decoder.get(), input(passPhrase), passPhrase.size());
    // The outcome is read from key, which stays null unless a key was decoded. The call moves data
    // and lowers size, so both are local.
    OSSL_DECODER_from_data(decoder.get(), &data, &size);
    return RsaKey::Handle{key};
}

QString base64Parameter(const EVP_PKEY* key, const char* name)
{
    BIGNUM* found = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &found) != 1)
        return {};
    const CHandle<BIGNUM, BN_free> number{found};
    // The shortest big-endian form, without leading zeros: the exponent 65537 becomes the bytes 01
    // 00 01, "AQAB" in Base64.
    QByteArray bytes(BN_num_bytes(number.get()), Qt::Uninitialized);
    BN_bn2bin(number.get(), output(bytes));
    return bytes.toBase64();
}

} // namespace

std::optional<RsaKey> RsaKey::of(Handle key)
{
    if (!key || EVP_PKEY_is_a(key.get(), "RSA") != 1)
        return fail(Failure::BadData);
    return RsaKey{std::move(key)};
}

std::optional<RsaKey> RsaKey::readPrivate(const QString& file, const QString& passPhrase)
{
    decpki();
    const auto bytes = fileBytes(file);
    if (!bytes)
        return std::nullopt;
    for (const QByteArray& spelling : spellingsOf(passPhrase)) {
        if (Handle key = decode(*bytes, EVP_PKEY_KEYPAIR, spelling))
            return of(std::move(key));
    }
    // With a pass phrase given, a file that decodes under none of its spellings counts as
    // WrongPassPhrase.
    return fail(passPhrase.isEmpty() ? Failure::BadData : Failure::WrongPassPhrase);
}

std::optional<RsaKey> RsaKey::readPublic(const QString& file)
{
    const auto bytes = fileBytes(file);
    return bytes ? of(decode(*bytes, EVP_PKEY_PUBLIC_KEY)) : std::nullopt;
}

QString RsaKey::privateText() const
{
    return pemText(derOf(i2d_PrivateKey, m_key.get()), "RSA PRIVATE KEY");
}

QString RsaKey::publicText() const
{
    return pemText(derOf(i2d_PUBKEY, m_key.get()), "PUBLIC KEY");
}

QString RsaKey::publicXml() const
{
    return "<RSAKeyValue><Modulus>" + base64Parameter(m_key.get(), OSSL_PKEY_PARAM_RSA_N) +
           "</Modulus><Exponent>" + base64Parameter(m_key.get(), OSSL_PKEY_PARAM_RSA_E) +
           "</Exponent></RSAKeyValue>";
}

bool RsaKey::hasPublicHalf(const RsaKey& publicKey) const
{
    // Only the public parts are compared, so a private key equals its own public key. Error
    // results, which are not 1, count as no match.
    return EVP_PKEY_eq(m_key.get(), publicKey.m_key.get()) == 1;
}

// PKCS#1 v1.5 is the padding that OpenSSL uses for RSA unless told otherwise.

std::optional<QByteArray> RsaKey::sign(QByteArrayView message) const
{
    // The context is stored only once fully set up, so a failed attempt starts afresh next time.
    // Signing changes this shared state although the method is const: one key must not sign on two
    // threads at once.
    if (!m_signing) {
        CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context{EVP_PKEY_CTX_new(m_key.get(), nullptr)};
        if (!context || EVP_PKEY_sign_init(context.get()) != 1 ||
            EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) != 1 ||
            EVP_PKEY_CTX_set_signature_md(context.get(), EVP_sha1()) != 1)
            return fail(Failure::OperationFailed);
        m_signing = std::move(context);
    }
    const auto digest = sha1(message);
    // The largest size a signature can have, 256 bytes for a 2048-bit key; the call then reports
    // the size used.
    QByteArray signature(EVP_PKEY_get_size(m_key.get()), Qt::Uninitialized);
    size_t size = signature.size();
    if (!digest ||
        EVP_PKEY_sign(m_signing.get(), output(signature), &size, input(*digest), digest->size()) != 1)
        return fail(Failure::OperationFailed);
    signature.truncate(static_cast<qsizetype>(size));
    return signature;
}

std::optional<QByteArray> RsaKey::encrypt(QByteArrayView message) const
{
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context{EVP_PKEY_CTX_new(m_key.get(), nullptr)};
    // The result fills the whole block. The padding takes at least 11 bytes, so a 2048-bit key
    // accepts up to 245 bytes of message; a longer one fails.
    QByteArray block(EVP_PKEY_get_size(m_key.get()), Qt::Uninitialized);
    size_t size = block.size();
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_encrypt(context.get(), output(block), &size, input(message), message.size()) != 1)
        return fail(Failure::OperationFailed);
    return block;
}

} // namespace vardel::pki
