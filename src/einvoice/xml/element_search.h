#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// Elements found in a text in Latin-1 or UTF-8, byte for byte.

namespace vardel::xml {

struct FoundElements {
    /// Each from its start tag through its end tag, as a view into the text.
    std::vector<QByteArrayView> elements;
    /// False when the search ended at a tag without its partner.
    bool balanced = true;
};

/// The outermost elements of that name, in document order, whatever form their start tags have.
/// Comments, CDATA sections and processing instructions are passed over.
FoundElements findElements(QByteArrayView text, QByteArrayView name);

/// The elements that stand at the top of a piece of content, each from its start tag through its end tag,
/// as views into it. Nothing when a tag is cut or an end tag is not that of the element open.
std::optional<std::vector<QByteArrayView>> topElements(QByteArrayView content);

/// The name of an element without its prefix.
QByteArrayView localName(QByteArrayView element);

/// The first of them; empty when there is none.
QByteArrayView firstElement(QByteArrayView document, QByteArrayView name);

/// The length of the tag that the text begins with, through its ">"; 0 when it has no end.
qsizetype tagLength(QByteArrayView text);

} // namespace vardel::xml
