/*
 * Holds, as compile-time constants, the URIs that name XML namespaces, algorithms and token types.
 * They are identifiers matched character for character, so a trailing "#" or "/" belongs to the
 * value. Each constant is a plain character pointer, and comparing two of them with == compares
 * addresses, not text.
 */
#pragma once

// The namespaces and identifiers that the W3C and OASIS standards fix.

namespace vardel::xml::id {

inline constexpr auto schema = "http://www.w3.org/2001/XMLSchema";
inline constexpr auto schemaInstance = "http://www.w3.org/2001/XMLSchema-instance";

inline constexpr auto signature = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr auto sha1 = "http://www.w3.org/2000/09/xmldsig#sha1";
inline constexpr auto rsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr auto envelopedSignature = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
// Names the inclusive form without comments, which is what canonicalForm writes; the exclusive one
// below treats inherited namespace declarations differently and gives other bytes, hence other
// digests.
inline constexpr auto canonicalXml = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr auto exclusiveCanonicalXml = "http://www.w3.org/2001/10/xml-exc-c14n#";

inline constexpr auto encryption = "http://www.w3.org/2001/04/xmlenc#";
// Says that the encrypted data is a whole element, tags included, and not just its content.
inline constexpr auto encryptedElement = "http://www.w3.org/2001/04/xmlenc#Element";
inline constexpr auto tripleDesCbc = "http://www.w3.org/2001/04/xmlenc#tripledes-cbc";
inline constexpr auto rsaKeyTransport = "http://www.w3.org/2001/04/xmlenc#rsa-1_5";

inline constexpr auto soapEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr auto securityUtility =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
inline constexpr auto securityExtension =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
// This and the next are values for a token's type and encoding, not namespaces.
inline constexpr auto x509Token =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-x509-token-profile-1.0#X509v3";
inline constexpr auto base64Binary =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";

} // namespace vardel::xml::id
