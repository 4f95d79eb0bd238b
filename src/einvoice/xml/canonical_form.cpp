#include "einvoice/xml/canonical_form.h"

#include "einvoice/xml/document.h"
#include "einvoice/xml/element_search.h"
#include "einvoice/xml/markup.h"

#include <algorithm>

namespace vardel::xml {
namespace {

bool isNameStart(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_';
}

bool isNameByte(char byte)
{
    return isNameStart(byte) || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.';
}

/// Whether the content of an element, between its start and its end tag, is well-formed and canonical as it
/// stands: child elements without attributes or prefixes, each written in full, and text of printable ASCII
/// and line ends in which the only references are `&amp;`, `&lt;` and `&gt;`. That is what signing makes of
/// most documents. Anything else (an empty-element tag, a comment, a `>` in text), and whatever comes near
/// one of the parser's limits of depth, of names and of text, is left to the parser.
bool isCanonicalContent(QByteArrayView content)
{
    constexpr std::size_t deepest = 64;
    constexpr qsizetype longestName = 256;
    constexpr qsizetype longestText = 1'000'000;
    std::vector<QByteArrayView> open;
    const qsizetype size = content.size();
    qsizetype textStart = 0;
    for (qsizetype at = 0; at < size;) {
        const char byte = content[at];
        if (byte == '<') {
            if (at - textStart > longestText)
                return false;
            const bool closing = at + 1 < size && content[at + 1] == '/';
            const qsizetype start = at + (closing ? 2 : 1);
            qsizetype end = start;
            if (end < size && isNameStart(content[end]))
                ++end;
            while (end > start && end < size && isNameByte(content[end]))
                ++end;
            if (end == start || end == size || content[end] != '>' || end - start > longestName)
                return false;
            const QByteArrayView name = content.sliced(start, end - start);
            if (!closing && open.size() < deepest)
                open.push_back(name);
            else if (closing && !open.empty() && open.back() == name)
                open.pop_back();
            else
                return false;
            at = textStart = end + 1;
        } else if (byte == '&') {
            const QByteArrayView rest = content.sliced(at);
            const qsizetype length = rest.startsWith("&amp;")                             ? 5
                                     : rest.startsWith("&lt;") || rest.startsWith("&gt;") ? 4
                                                                                          : 0;
            if (length == 0)
                return false;
            at += length;
        } else if ((byte >= ' ' && byte < '\x7F' && byte != '>') || byte == '\n') {
            ++at;
        } else {
            return false;
        }
    }
    return open.empty() && size - textStart <= longestText;
}

/// Tells which elements are their own canonical form, without parsing them. The start tag, which may hold
/// anything, is put before the parser once for each form that it takes; the elements of one document mostly
/// share theirs.
class CanonicalAsWritten {
public:
    bool holds(QByteArrayView element)
    {
        const QByteArrayView startTag = element.first(tagLength(element));
        if (startTag.isEmpty() || startTag.endsWith("/>"))
            return false;
        const qsizetype nameEnd =
            std::find_if(startTag.begin() + 1, startTag.end(),
                         [](char byte) { return isWhiteSpaceByte(byte) || byte == '>'; }) -
            startTag.begin();
        const QByteArray endTag = "</" + startTag.sliced(1, nameEnd - 1).toByteArray() + '>';
        if (element.size() < startTag.size() + endTag.size() || !element.endsWith(endTag) ||
            !isCanonicalContent(
                element.sliced(startTag.size(), element.size() - startTag.size() - endTag.size())))
            return false;
        if (startTag != m_startTag) {
            const QByteArray empty = startTag.toByteArray() + endTag;
            m_startTag = startTag.toByteArray();
            m_canonical = canonicalForm(empty) == empty;
        }
        return m_canonical;
    }

private:
    QByteArray m_startTag;
    bool m_canonical = false;
};

} // namespace

std::optional<QByteArray> canonicalForm(QByteArrayView element)
{
    // libxml2 would take a zero character for the end of the text.
    const auto document = element.contains('\0') ? std::nullopt : Document::parse(element);
    return document ? document->canonicalForm() : std::nullopt;
}

std::optional<std::vector<QByteArray>> canonicalForms(std::span<const QByteArrayView> elements)
{
    std::vector<QByteArray> forms(elements.size());
    std::vector<std::size_t> parsed;
    CanonicalAsWritten asWritten;
    for (std::size_t index = 0; index < elements.size(); ++index) {
        if (asWritten.holds(elements[index]))
            forms[index] = elements[index].toByteArray();
        else
            parsed.push_back(index);
    }
    if (parsed.empty())
        return forms;

    // The others are parsed together inside an element that declares nothing, where each is canonicalised
    // as the document that it is alone. Where the whole cannot be parsed, or breaks the rules of namespaces,
    // one parse each tells which element fails.
    const bool anyZero = std::any_of(parsed.begin(), parsed.end(),
                                     [&](std::size_t index) { return elements[index].contains('\0'); });
    if (!anyZero) {
        qsizetype size = 7;
        for (const std::size_t index : parsed)
            size += elements[index].size();
        QByteArray together;
        together.reserve(size);
        together.append("<r>");
        for (const std::size_t index : parsed)
            together.append(elements[index]);
        together.append("</r>");
        const auto document = Document::parse(together);
        if (auto children = document ? document->canonicalFormsOfChildren() : std::nullopt;
            children && children->size() == parsed.size()) {
            for (std::size_t at = 0; at < parsed.size(); ++at)
                forms[parsed[at]] = std::move((*children)[at]);
            return forms;
        }
    }

    for (const std::size_t index : parsed) {
        auto form = canonicalForm(elements[index]);
        if (!form)
            return std::nullopt;
        forms[index] = std::move(*form);
    }
    return forms;
}

} // namespace vardel::xml
