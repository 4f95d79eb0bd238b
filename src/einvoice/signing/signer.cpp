/*
 * Digests the canonical bytes, places that digest in a SignedInfo element and signs the element
 * with the private key; a failure of either step gives no parts at all.
 */
#include "einvoice/signing/signer.h"

#include "einvoice/pki/ciphers.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"

namespace vardel::signing {

using xml::attribute;
using xml::element;

std::optional<SignatureParts> sign(const QByteArray& canonicalBytes, const SignatureProfile& profile,
                                   const Signer& signer)
{
    const auto digest = pki::sha1(canonicalBytes);
    if (!digest)
        return std::nullopt;

    const auto method = [](const QString& name, const QString& algorithm) {
        return element(name, {}, attribute("Algorithm", algorithm));
    };
    const QString reference = element("Reference",
                                      profile.transforms + method("DigestMethod", xml::id::sha1) +
                                          element("DigestValue", digest->toBase64()),
                                      attribute("URI", profile.uri));
    // This text is signed as built, without a canonicalization pass, so it must already be
    // canonical: the default namespace comes first, then those of moreNamespaces, which the caller
    // has to give sorted by prefix, as xsd before xsi.
    const QString signedInfo = element("SignedInfo",
                                       method("CanonicalizationMethod", profile.canonicalization) +
                                           method("SignatureMethod", xml::id::rsaSha1) + reference,
                                       attribute("xmlns", xml::id::signature) + profile.moreNamespaces);

    QByteArray signedBytes = signedInfo.toUtf8();
    const auto value = signer.privatekey.sign(signedBytes);
    if (!value)
        return std::nullopt;
    // The very bytes that were signed are handed back, and callers must insert them unchanged.
    return SignatureParts{std::move(signedBytes),
                          "<SignatureValue>" + value->toBase64() + "</SignatureValue>"};
}

} // namespace vardel::signing
