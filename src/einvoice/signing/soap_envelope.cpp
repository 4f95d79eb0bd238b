/*
 * Builds the signed request as text: the Body is made first, its canonical form is digested and
 * signed, and the same Body is then placed after the Security header that holds the signature. If
 * canonicalization or signing fails, the result is empty.
 */
#include "einvoice/signing/soap_envelope.h"

#include "einvoice/xml/canonical_form.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"
#include "platform/host/settings.h"

#include <QStringList>

namespace vardel::signing {
namespace {

using xml::attribute;
using xml::element;
namespace id = xml::id;

// The prefixes stand in alphabetical order, as canonical XML requires, because a reception's Body
// is digested as written.
QString envelopeNamespaces()
{
    return attribute("xmlns:dgi", settings::dgiNamespace()) + attribute("xmlns:s", id::soapEnvelope) +
           attribute("xmlns:u", id::securityUtility);
}

/// It repeats the envelope's declarations, so that its canonical form is the same inside and outside.
QString bodyOf(const services::Operation& operation, const QString& content)
{
    return element("s:Body", element(operation.bodyElement(), element(operation.payloadWrapper, content)),
                   attribute("xmlns", id::signature) + envelopeNamespaces() +
                       attribute("xmlns:xsd", id::schema) + attribute("xmlns:xsi", id::schemaInstance) +
                       attribute("u:Id", "TheBody"));
}

} // namespace

QString soapEnvelope(const services::Operation& operation, const QString& payload, const Signer& signer)
{
    const bool reception = operation.service == services::Service::Reception;
    const QString body = bodyOf(operation, reception ? xml::textElement("dgi:xmlData", payload) : payload);
    // Escaped text is canonical already, and may be longer than a parser takes in one piece.
    const QByteArray bodyBytes = body.toUtf8();
    const auto canonical = reception ? std::optional{bodyBytes} : xml::canonicalForm(bodyBytes);
    // The profile has no transforms, so the Body is digested in inclusive canonical form, which
    // takes in the envelope's namespaces. SignedInfo uses the exclusive form, which leaves out
    // inherited prefixes that it does not use, so moreNamespaces stays empty. The URI "#TheBody"
    // matches the u:Id set in bodyOf.
    const SignatureProfile profile{.canonicalization = id::exclusiveCanonicalXml, .uri = "#TheBody"};
    const auto parts = canonical ? sign(*canonical, profile, signer) : std::nullopt;
    if (!parts)
        return {};

    const QString tokenType = attribute("ValueType", id::x509Token);
    // The line feeds added by the join fall between these pieces, never inside SignedInfo or the
    // Body, where an extra one would invalidate the signature or the digest.
    return QStringList{
        xml::declaration,
        "<s:Envelope" + envelopeNamespaces() + ">",
        "<s:Header><o:Security" + attribute("xmlns:o", id::securityExtension) + ">",
        element("o:BinarySecurityToken", signer.certificateBase64,
                attribute("u:Id", "TheX509Certificate") + tokenType +
                    attribute("EncodingType", id::base64Binary)),
        "<Signature" + attribute("xmlns", id::signature) + ">" + QString::fromLatin1(parts->signedInfo),
        QString::fromLatin1(parts->signatureValue),
        "<KeyInfo><o:SecurityTokenReference><o:Reference" + tokenType +
            attribute("URI", "#TheX509Certificate") + "/>",
        "</o:SecurityTokenReference></KeyInfo></Signature>",
        "</o:Security></s:Header>",
        body,
        "</s:Envelope>",
    }
        .join(u'\n');
}

} // namespace vardel::signing
