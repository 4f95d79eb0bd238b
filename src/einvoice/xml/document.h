#pragma once

#include "platform/values/c_handle.h"

#include <QString>

#include <optional>

// NOLINTBEGIN(bugprone-reserved-identifier): libxml2's own names, declared so that callers need not include
// it.
struct _xmlDoc;
struct _xmlNode;
// NOLINTEND(bugprone-reserved-identifier)

namespace vardel::xml {

/// An element of a Document, valid for as long as that lives.
class Element {
public:
    /// The name without its prefix, to be compared with names in ASCII.
    QLatin1StringView localName() const;
    /// All the text inside it, blanks included.
    QString text() const;
    /// The attribute of that name that belongs to no namespace.
    std::optional<QString> attribute(QStringView name) const;

    // Both pass over whatever is not an element.
    std::optional<Element> firstChild() const;
    std::optional<Element> nextSibling() const;

private:
    friend class Document;
    explicit Element(_xmlNode* node) : m_node(node) {}
    static std::optional<Element> of(_xmlNode* node);

    _xmlNode* m_node;
};

/// A parsed XML document.
class Document {
public:
    /// Nothing unless the bytes are well-formed XML. A document type declaration is refused too: through
    /// its entities a document could reach other files, or grow without bound.
    static std::optional<Document> parse(QByteArrayView bytes);

    Element documentElement() const;
    /// Canonical XML 1.0, without comments. Nothing when the document breaks the rules of namespaces.
    std::optional<QByteArray> canonicalForm() const;

private:
    explicit Document(_xmlDoc* document) : m_document(document) {}
    static void release(_xmlDoc* document);

    CHandle<_xmlDoc, release> m_document;
};

} // namespace vardel::xml
