#pragma once

#include <QString>

#include <vector>

namespace vardel::xml {

struct FoundElements {
    /// Each from its start tag through its end tag, as a view into the text.
    std::vector<QStringView> elements;
    /// False when the search ended at a tag without its partner.
    bool balanced = true;
};

/// The outermost elements of that name, in document order, whatever form their start tags have.
/// Comments, CDATA sections and processing instructions are passed over.
FoundElements findElements(QStringView text, QStringView name);

/// The first of them, as a view into a document in Latin-1 or UTF-8; empty when there is none.
QByteArrayView firstElement(QByteArrayView document, QStringView name);

/// The length of the tag that the text begins with, through its ">"; 0 when it has no end.
qsizetype tagLength(QStringView text);

} // namespace vardel::xml
