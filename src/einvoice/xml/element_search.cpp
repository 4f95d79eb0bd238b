/*
 * Scans XML text for tags without building a tree, so what it returns are views that stay valid
 * only while the searched text does. One search follows a single name and counts its depth, and
 * the other keeps a stack of the open elements' names. Both note where an outermost tag starts,
 * record the element once nesting is back at zero, and step whole over comments, CDATA sections
 * and processing instructions.
 */
#include "einvoice/xml/element_search.h"

#include <utility>

namespace vardel::xml {
namespace {

/// Whether the text begins with that whole name.
bool beginsWithName(QByteArrayView text, QByteArrayView name)
{
    // The byte after the name must end it: "Doc" matches in "Doc>" and "Doc/>" but not in "Docs>".
    // The strict size comparison keeps that byte in range.
    return text.size() > name.size() && text.startsWith(name) &&
           QByteArrayView{" \t\r\n/>"}.contains(text[name.size()]);
}

/// The length of the comment, CDATA section or processing instruction that the text begins with: all of
/// the text when it has no end, and 0 when the text begins with something else.
qsizetype opaqueLength(QByteArrayView text)
{
    static constexpr std::pair<QByteArrayView, QByteArrayView> kinds[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    if (text.size() < 2 || (text[1] != '!' && text[1] != '?'))
        return 0;
    for (const auto& [opening, closing] : kinds) {
        if (text.startsWith(opening)) {
            // Searching only after the opening keeps "<!-->" from passing for a complete comment.
            const qsizetype end = text.indexOf(closing, opening.size());
            return end < 0 ? text.size() : end + closing.size();
        }
    }
    return 0;
}

/// The whole name in the tag that the text begins with.
QByteArrayView nameOf(QByteArrayView tag)
{
    const qsizetype start = tag.startsWith("</") ? 2 : 1;
    qsizetype end = start;
    while (end < tag.size() && !QByteArrayView{" \t\r\n/>"}.contains(tag[end]))
        ++end;
    return tag.sliced(start, end - start);
}

} // namespace

qsizetype tagLength(QByteArrayView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '>')
            return at + 1;
        if (text[at] == '"' || text[at] == '\'') {
            // Jumps to the closing quote, since a ">" may stand inside a value: <a b=">"> gives 9,
            // not 7.
            at = text.indexOf(text[at], at + 1);
            if (at < 0)
                break;
        }
    }
    return 0;
}

FoundElements findElements(QByteArrayView text, QByteArrayView name)
{
    FoundElements found;
    qsizetype start = 0;
    qsizetype depth = 0;
    for (qsizetype at = text.indexOf('<'); at >= 0; at = text.indexOf('<', at)) {
        const QByteArrayView rest = text.sliced(at);
        const bool closes = rest.startsWith("</");
        if (!beginsWithName(rest.sliced(closes ? 2 : 1), name)) {
            // At least one byte is skipped, or the same "<" would be found forever.
            at += std::max<qsizetype>(opaqueLength(rest), 1);
            continue;
        }
        const qsizetype length = tagLength(rest);
        if (length == 0 || (closes && depth == 0)) {
            found.balanced = false;
            return found;
        }
        if (depth == 0)
            start = at;
        // Only tags of the sought name count. In <a><a/></a> the depth goes 1, 1, 0, which gives
        // one element of 11 bytes; a lone <a/> leaves it at 0 and is recorded at once.
        if (closes)
            --depth;
        else if (rest[length - 2] != '/')
            ++depth;
        at += length;
        if (depth == 0)
            found.elements.push_back(text.sliced(start, at - start));
    }
    found.balanced = depth == 0;
    return found;
}

std::optional<std::vector<QByteArrayView>> topElements(QByteArrayView content)
{
    std::vector<QByteArrayView> found;
    std::vector<QByteArrayView> open;
    qsizetype start = 0;
    for (qsizetype at = content.indexOf('<'); at >= 0; at = content.indexOf('<', at)) {
        const QByteArrayView rest = content.sliced(at);
        if (const qsizetype opaque = opaqueLength(rest); opaque > 0) {
            at += opaque;
            continue;
        }
        const qsizetype length = tagLength(rest);
        if (length == 0)
            return std::nullopt;
        const bool closes = rest.startsWith("</");
        const QByteArrayView name = nameOf(rest.first(length));
        // Names are compared with their prefixes, so an end tag must repeat its start tag's name
        // byte for byte.
        if (closes && (open.empty() || open.back() != name))
            return std::nullopt;
        if (open.empty())
            start = at;
        if (closes)
            open.pop_back();
        else if (rest[length - 2] != '/')
            open.push_back(name);
        at += length;
        if (open.empty())
            found.push_back(content.sliced(start, at - start));
    }
    if (!open.empty())
        return std::nullopt;
    return found;
}

QByteArrayView localName(QByteArrayView element)
{
    // The view must begin with a tag; an empty one, as firstElement may return, has to be ruled
    // out before.
    const QByteArrayView name = nameOf(element);
    const qsizetype colon = name.indexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

QByteArrayView firstElement(QByteArrayView document, QByteArrayView name)
{
    // The balance flag is dropped: an element completed before a broken tag is still returned.
    const auto found = findElements(document, name).elements;
    return found.empty() ? QByteArrayView{} : found.front();
}

} // namespace vardel::xml
