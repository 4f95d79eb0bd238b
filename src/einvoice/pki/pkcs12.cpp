/*
 * Opens a PKCS#12 file by decoding the container once and trying the spellings of the pass phrase
 * on it in turn, then moves the key and one certificate into owning handles.
 */
#include "einvoice/pki/pkcs12.h"

#include "einvoice/pki/bytes.h"
#include "einvoice/pki/decpki.h"
#include "einvoice/pki/failure.h"
#include "einvoice/pki/pass_phrase.h"

#include <openssl/pkcs12.h>

namespace vardel::pki {
namespace {

void freeCertificates(STACK_OF(X509) * certificates)
{
    sk_X509_pop_free(certificates, X509_free);
}

std::optional<Pkcs12> open(PKCS12* container, const QByteArray& passPhrase)
{
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* rest = nullptr;
    const bool parsed = PKCS12_parse(container, passPhrase.constData(), &key, &certificate, &rest) == 1;
    // Frees the remaining certificates on each return. The one shifted out below leaves the stack,
    // so it is not freed twice.
    const CHandle<STACK_OF(X509), freeCertificates> others{rest};
    if (!parsed)
        return fail(Failure::WrongPassPhrase);

    // OpenSSL singles out only the certificate of the key, and a file may come without a key.
    if (!certificate)
        certificate = sk_X509_shift(others.get());
    Pkcs12 content;
    // A key that is not RSA leaves privateKey empty; the certificate is still given.
    if (key)
        content.privateKey = RsaKey::of(RsaKey::Handle{key});
    if (certificate)
        content.certificate.emplace(Certificate::Handle{certificate});
    return content;
}

} // namespace

std::optional<Pkcs12> Pkcs12::read(const QString& file, const QString& passPhrase)
{
    decpki();
    const auto bytes = fileBytes(file);
    if (!bytes)
        return std::nullopt;
    // d2i_PKCS12 advances the pointer it is given, hence a separate one.
    const unsigned char* der = input(*bytes);
    const CHandle<PKCS12, PKCS12_free> container{d2i_PKCS12(nullptr, &der, bytes->size())};
    if (!container)
        return fail(Failure::BadData);
    for (const QByteArray& spelling : spellingsOf(passPhrase)) {
        if (auto content = open(container.get(), spelling))
            return content;
    }
    // Each failed open() has already recorded WrongPassPhrase.
    return std::nullopt;
}

} // namespace vardel::pki
