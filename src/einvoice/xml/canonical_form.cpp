#include "einvoice/xml/canonical_form.h"

#include "einvoice/xml/document.h"

#include <algorithm>

namespace vardel::xml {

std::optional<QByteArray> canonicalForm(QByteArrayView element)
{
    // libxml2 would take a zero character for the end of the text.
    const auto document = element.contains('\0') ? std::nullopt : Document::parse(element);
    return document ? document->canonicalForm() : std::nullopt;
}

std::optional<std::vector<QByteArray>> canonicalForms(std::span<const QByteArrayView> elements)
{
    // Inside an element that declares nothing, each is canonicalised as the document that it is alone. Where
    // the whole cannot be parsed, or breaks the rules of namespaces, one parse each tells which element
    // fails.
    const bool anyZero = std::any_of(elements.begin(), elements.end(),
                                     [](QByteArrayView element) { return element.contains('\0'); });
    if (!anyZero) {
        qsizetype size = 7;
        for (const QByteArrayView element : elements)
            size += element.size();
        QByteArray together;
        together.reserve(size);
        together.append("<r>");
        for (const QByteArrayView element : elements)
            together.append(element);
        together.append("</r>");
        const auto document = Document::parse(together);
        if (auto forms = document ? document->canonicalFormsOfChildren() : std::nullopt;
            forms && forms->size() == elements.size())
            return forms;
    }

    std::vector<QByteArray> forms;
    for (const QByteArrayView element : elements) {
        auto form = canonicalForm(element);
        if (!form)
            return std::nullopt;
        forms.push_back(std::move(*form));
    }
    return forms;
}

} // namespace vardel::xml
