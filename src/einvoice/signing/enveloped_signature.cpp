#include "einvoice/signing/enveloped_signature.h"

#include "einvoice/signing/cleaning.h"
#include "einvoice/xml/canonical_form.h"
#include "einvoice/xml/element_search.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"
#include "platform/host/settings.h"

#include <algorithm>

namespace vardel::signing {
namespace {

using xml::attribute;
using xml::element;

/// Signs the elements of one name; what their signatures share is put together once.
class ElementSigner {
public:
    ElementSigner(QString tag, const Signer& signer) : m_tag(std::move(tag)), m_signer(signer) {}

    /// `whole` is an element as findElements gives it.
    std::optional<QString> sign(QStringView whole) const
    {
        const QStringView startTag = whole.first(xml::tagLength(whole));
        const qsizetype contentEnd = std::max(whole.lastIndexOf(u"</"), startTag.size());
        const QString content = whole.first(contentEnd).sliced(startTag.size()).toString();
        const QString attributes =
            startTag.contains(u"version=") ? m_namespaces + attribute("version", "1.0") : m_namespaces;

        // The text goes out as it was written, but a verifier digests its canonical form.
        const auto canonical = xml::canonicalForm(element(m_tag, content, attributes));
        const auto parts = canonical ? signing::sign(*canonical, m_profile, m_signer) : std::nullopt;
        if (!parts)
            return std::nullopt;
        const QString signature = element("Signature", parts->signedInfo + parts->signatureValue + m_keyInfo,
                                          attribute("xmlns", xml::id::signature));
        return element(m_tag, content + signature, attributes);
    }

private:
    static QString schemaNamespaces()
    {
        return attribute("xmlns:xsd", xml::id::schema) + attribute("xmlns:xsi", xml::id::schemaInstance);
    }

    static QString keyInfo(const Signer& signer)
    {
        const QString issuerSerial =
            element("X509IssuerSerial", xml::textElement("X509IssuerName", signer.issuerName) +
                                            element("X509SerialNumber", signer.serialNumber));
        return element("KeyInfo", element("X509Data", issuerSerial + element("X509Certificate",
                                                                             signer.certificateBase64)));
    }

    QString m_tag;
    const Signer& m_signer;
    QString m_namespaces = attribute("xmlns", settings::cfeNamespace()) + schemaNamespaces();
    QString m_keyInfo = keyInfo(m_signer);
    SignatureProfile m_profile{
        // Canonical XML repeats on SignedInfo the declarations that it inherits from the element.
        .moreNamespaces = schemaNamespaces(),
        .canonicalization = xml::id::canonicalXml,
        .uri = "",
        .transforms = element("Transforms",
                              element("Transform", {}, attribute("Algorithm", xml::id::envelopedSignature))),
    };
};

} // namespace

QString signElement(QStringView element, const QString& tag, const Signer& signer)
{
    const auto found = xml::findElements(element, tag).elements;
    if (found.empty())
        return {};
    const QStringView before{element.begin(), found.front().begin()};
    const QStringView after{found.front().end(), element.end()};
    if (!xml::isWhiteSpace(before) || !xml::isWhiteSpace(after))
        return {};
    const auto signedElement = ElementSigner{tag, signer}.sign(found.front());
    return signedElement ? *signedElement + after.toString() : QString{};
}

QString signDocument(const QString& document, const QString& tag, const Signer& signer)
{
    const QString clean = cleaned(document);
    const auto [elements, balanced] = xml::findElements(clean, tag);
    if (!balanced)
        return {};
    if (elements.empty())
        return clean;

    const ElementSigner elementSigner{tag, signer};
    const QStringView text{clean};
    QString result = QStringView{text.begin(), elements.front().begin()}.toString();
    const QChar* previousEnd = elements.front().begin();
    for (const QStringView whole : elements) {
        const QStringView between{previousEnd, whole.begin()};
        if (!xml::isWhiteSpace(between))
            result += between;
        const auto signedElement = elementSigner.sign(whole);
        if (!signedElement)
            return {};
        result += *signedElement;
        previousEnd = whole.end();
    }
    return result += QStringView{previousEnd, text.end()};
}

} // namespace vardel::signing
