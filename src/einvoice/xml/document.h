#pragma once

#include "platform/values/c_handle.h"

#include <QString>

#include <optional>
#include <vector>

class QIODevice;

// NOLINTBEGIN(bugprone-reserved-identifier): libxml2's own names, declared so that callers need not include
// it.
struct _xmlDoc;
struct _xmlNode;
// NOLINTEND(bugprone-reserved-identifier)

namespace vardel::xml {

/// Whether a document that begins so is in an encoding whose markup is ASCII: UTF-8, ASCII, the ISO 8859
/// sets or the Windows ones, by what its first bytes are or its XML declaration names. Those of UTF-16,
/// UCS-4 and EBCDIC are not.
bool encodingIsAsciiBased(QByteArrayView start);

/// An element of a Document, valid for as long as that lives.
class Element {
public:
    /// The name without its prefix, to be compared with names in ASCII.
    QLatin1StringView localName() const;
    /// All the text inside it, blanks included.
    QString text() const;
    /// The same in UTF-8, without a copy, when it holds nothing but one text or nothing at all.
    std::optional<QByteArrayView> onlyText() const;
    /// The attribute of that name that belongs to no namespace.
    std::optional<QString> attribute(QStringView name) const;

    /// Takes the element out of its document and frees it; nothing of it may be used afterwards.
    void free() const;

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
///
/// Nothing comes unless the bytes are well-formed XML. Refused too: a document type declaration, through
/// whose entities a document could reach other files, or grow without bound; an element with more
/// attributes than any document of the tax authority has, which the parser would take quadratic time for;
/// and, so that their tags can be counted, documents whose encoding is not ASCII's with more letters.
class Document {
public:
    static std::optional<Document> parse(QByteArrayView bytes);
    /// A document read bit by bit, for its elements' texts: white space alone between a tag and a tag of a
    /// child element is left out, and neither the file nor a copy of it is held whole.
    static std::optional<Document> read(QIODevice& file);
    /// Whether `parse` takes the bytes, and they keep the rules of namespaces.
    static bool isWellFormed(QByteArrayView bytes);

    Element documentElement() const;
    /// Canonical XML 1.0, without comments. Nothing when the document breaks the rules of namespaces.
    std::optional<QByteArray> canonicalForm() const;
    /// The same of each child element of the document element, taken as a document of its own; the
    /// document element must declare no namespace and have no attribute.
    std::optional<std::vector<QByteArray>> canonicalFormsOfChildren() const;

private:
    explicit Document(_xmlDoc* document) : m_document(document) {}
    template <typename Read>
    static std::optional<Document> parsed(bool dropBlanks, Read read);
    static void release(_xmlDoc* document);

    CHandle<_xmlDoc, release> m_document;
};

} // namespace vardel::xml
