#include "einvoice/signing/enveloped_signature.h"

#include "einvoice/signing/cleaning.h"
#include "einvoice/xml/canonical_form.h"
#include "einvoice/xml/document.h"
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
    ElementSigner(const QString& tag, const Signer& signer) : m_tag(tag.toUtf8()), m_signer(signer) {}

    /// Appends the element to `text`, with its start tag in the fixed form and its end tag plain, but
    /// otherwise as it was written. `whole` is an element as findElements gives it.
    void appendRewritten(QByteArray& text, QByteArrayView whole) const
    {
        const QByteArrayView startTag = whole.first(xml::tagLength(whole));
        const qsizetype contentEnd = std::max(whole.lastIndexOf("</"), startTag.size());
        text.append('<').append(m_tag).append(m_namespaces);
        if (startTag.contains("version="))
            text.append(R"( version="1.0")");
        text.append('>');
        appendUnsigned(text, whole.first(contentEnd).sliced(startTag.size()));
        text.append("</").append(m_tag).append('>');
    }

    /// Appends the rewritten element to `text` with its signature, made over the canonical form that a
    /// verifier digests.
    bool appendSigned(QByteArray& text, QByteArrayView rewritten, const QByteArray& canonical) const
    {
        const auto parts = sign(canonical, m_profile, m_signer);
        if (!parts)
            return false;
        const qsizetype endTag = m_tag.size() + 3;
        text.append(rewritten.chopped(endTag)).append(m_signatureStart).append(parts->signedInfo);
        text.append(parts->signatureValue).append(m_keyInfo).append(rewritten.last(endTag));
        return true;
    }

    /// About what a signature takes.
    qsizetype signatureSize() const { return 2048 + m_keyInfo.size(); }

private:
    /// Appends the content of an element without the Signature that it may hold already, and without the
    /// white space after that, so that an element signed again comes out as it did the first time.
    static void appendUnsigned(QByteArray& text, QByteArrayView content)
    {
        const auto children = content.contains("Signature") ? xml::topElements(content) : std::nullopt;
        if (!children) { // without one, or not well-formed, which the canonical form will tell
            text.append(content);
            return;
        }
        const char* kept = content.begin();
        for (const QByteArrayView child : *children) {
            if (xml::localName(child) != "Signature")
                continue;
            text.append(QByteArrayView{kept, child.begin()});
            kept = child.end();
            while (kept < content.end() && xml::isWhiteSpaceByte(*kept))
                ++kept;
        }
        text.append(QByteArrayView{kept, content.end()});
    }

    static QString schemaNamespaces()
    {
        return attribute("xmlns:xsd", xml::id::schema) + attribute("xmlns:xsi", xml::id::schemaInstance);
    }

    static QByteArray keyInfo(const Signer& signer)
    {
        const QString issuerSerial =
            element("X509IssuerSerial", xml::textElement("X509IssuerName", signer.issuerName) +
                                            element("X509SerialNumber", signer.serialNumber));
        const QString data =
            element("X509Data", issuerSerial + element("X509Certificate", signer.certificateBase64));
        return (element("KeyInfo", data) + "</Signature>").toUtf8();
    }

    QByteArray m_tag;
    const Signer& m_signer;
    QByteArray m_namespaces = (attribute("xmlns", settings::cfeNamespace()) + schemaNamespaces()).toUtf8();
    QByteArray m_signatureStart = ("<Signature" + attribute("xmlns", xml::id::signature) + ">").toUtf8();
    /// With the end of the Signature.
    QByteArray m_keyInfo = keyInfo(m_signer);
    SignatureProfile m_profile{
        // Canonical XML repeats on SignedInfo the declarations that it inherits from the element.
        .moreNamespaces = schemaNamespaces(),
        .canonicalization = xml::id::canonicalXml,
        .uri = "",
        .transforms = element("Transforms",
                              element("Transform", {}, attribute("Algorithm", xml::id::envelopedSignature))),
    };
};

/// Whether the document is well-formed with each of its elements, whose own form signing checks, left empty.
bool isWellFormedAround(QByteArrayView document, const std::vector<QByteArrayView>& elements,
                        const QString& tag)
{
    if (elements.empty())
        return xml::Document::isWellFormed(document);
    const QByteArray empty = '<' + tag.toUtf8() + "/>";
    QByteArray around;
    const char* previousEnd = document.begin();
    for (const QByteArrayView element : elements) {
        around.append(QByteArrayView{previousEnd, element.begin()}).append(empty);
        previousEnd = element.end();
    }
    return xml::Document::isWellFormed(around.append(QByteArrayView{previousEnd, document.end()}));
}

} // namespace

QByteArray signElement(QByteArrayView element, const QString& tag, const Signer& signer)
{
    const auto found = xml::findElements(element, tag.toUtf8()).elements;
    if (found.empty())
        return {};
    const QByteArrayView before{element.begin(), found.front().begin()};
    const QByteArrayView after{found.front().end(), element.end()};
    if (!xml::isWhiteSpace(before) || !xml::isWhiteSpace(after))
        return {};
    const ElementSigner elementSigner{tag, signer};
    QByteArray rewritten;
    elementSigner.appendRewritten(rewritten, found.front());
    const auto canonical = xml::canonicalForm(rewritten);
    QByteArray result;
    if (!canonical || !elementSigner.appendSigned(result, rewritten, *canonical))
        return {};
    return result.append(after);
}

QByteArray signDocument(QByteArrayView document, const QString& tag, const Signer& signer)
{
    // Cleaning would leave the letters of such a document, and not what it says.
    if (!xml::encodingIsAsciiBased(document))
        return {};
    const QByteArray clean = cleaned(document);
    const auto [elements, balanced] = xml::findElements(clean, tag.toUtf8());
    if (!balanced || !isWellFormedAround(clean, elements, tag))
        return {};
    if (elements.empty())
        return clean;

    // The rewritten elements one after the other, each a view into the same text.
    const ElementSigner elementSigner{tag, signer};
    QByteArray together;
    together.reserve(clean.size() + static_cast<qsizetype>(elements.size()) * 256);
    std::vector<qsizetype> ends;
    for (const QByteArrayView whole : elements) {
        elementSigner.appendRewritten(together, whole);
        ends.push_back(together.size());
    }
    std::vector<QByteArrayView> rewritten;
    for (std::size_t index = 0; index < ends.size(); ++index) {
        const qsizetype start = index == 0 ? 0 : ends[index - 1];
        rewritten.push_back(QByteArrayView{together}.sliced(start, ends[index] - start));
    }
    const auto canonical = xml::canonicalForms(rewritten);
    if (!canonical)
        return {};

    QByteArray result;
    result.reserve(together.size() + clean.size() - elements.back().size() +
                   static_cast<qsizetype>(elements.size()) * elementSigner.signatureSize());
    result.append(QByteArrayView{clean.begin(), elements.front().begin()});
    const char* previousEnd = elements.front().begin();
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const QByteArrayView between{previousEnd, elements[index].begin()};
        if (!xml::isWhiteSpace(between))
            result.append(between);
        if (!elementSigner.appendSigned(result, rewritten[index], (*canonical)[index]))
            return {};
        previousEnd = elements[index].end();
    }
    return result.append(QByteArrayView{previousEnd, clean.end()});
}

} // namespace vardel::signing
