#include "einvoice/xml/canonical_form.h"

#include "einvoice/xml/document.h"

namespace vardel::xml {

std::optional<QByteArray> canonicalForm(const QString& element)
{
    // libxml2 would take a zero character for the end of the text.
    const auto document = element.contains(u'\0') ? std::nullopt : Document::parse(element.toUtf8());
    return document ? document->canonicalForm() : std::nullopt;
}

} // namespace vardel::xml
