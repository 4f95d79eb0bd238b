#include "lib/text/xml_cleaning.h"

#include <QSet>

#include <string_view>

namespace vardel {
namespace {

QByteArrayView part(const QByteArray& text, qsizetype start, qsizetype end)
{
    return QByteArrayView{text}.sliced(start, end - start);
}

qsizetype endOfPrefix(const QByteArray& text, qsizetype at)
{
    constexpr std::string_view delimiters = " \t\r\n<>=:\"'";
    while (at < text.size() && delimiters.find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

qsizetype skipBlanks(const QByteArray& text, qsizetype at)
{
    while (at < text.size() && text[at] == ' ')
        ++at;
    return at;
}

bool holdsAt(const QByteArray& text, qsizetype at, char character)
{
    return at < text.size() && text[at] == character;
}

/// Just past the ="value" that follows an attribute's name; -1 when none does.
qsizetype endOfAttribute(const QByteArray& text, qsizetype nameEnd)
{
    const qsizetype equals = skipBlanks(text, nameEnd);
    const qsizetype quote = skipBlanks(text, equals + 1);
    if (!holdsAt(text, equals, '=') || !(holdsAt(text, quote, '"') || holdsAt(text, quote, '\'')))
        return -1;
    const qsizetype closingQuote = text.indexOf(text[quote], quote + 1);
    return closingQuote < 0 ? -1 : closingQuote + 1;
}

QByteArray withoutDeclarations(const QByteArray& text, QSet<QByteArrayView>& prefixes)
{
    constexpr QByteArrayView declaration = " xmlns:";
    QByteArray result;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(declaration); at >= 0;
         at = text.indexOf(declaration, std::max(copied, at + 1))) {
        const qsizetype prefixStart = at + declaration.size();
        const qsizetype prefixEnd = endOfPrefix(text, prefixStart);
        if (const qsizetype end = endOfAttribute(text, prefixEnd); end >= 0) {
            prefixes.insert(part(text, prefixStart, prefixEnd));
            result.append(part(text, copied, at));
            copied = end;
        }
    }
    return result.append(part(text, copied, text.size()));
}

/// Where the name begins in the tag whose "<" stands at `tag`.
qsizetype startOfName(const QByteArray& text, qsizetype tag)
{
    return tag + (holdsAt(text, tag + 1, '/') ? 2 : 1);
}

} // namespace

QByteArray xCleanNS(const QByteArray& text, const QByteArray& localName)
{
    const QByteArray tagEnd = ':' + localName + '>';
    QByteArray result;
    qsizetype copied = 0;
    qsizetype searched = 0;
    for (qsizetype colon = text.indexOf(tagEnd); colon >= 0; colon = text.indexOf(tagEnd, searched)) {
        // Outside a tag the same characters are data, and stay.
        const QByteArrayView before = part(text, searched, colon);
        if (const qsizetype tag = before.lastIndexOf('<'); tag >= 0 && !before.sliced(tag).contains('>')) {
            result.append(part(text, copied, startOfName(text, searched + tag)));
            copied = colon + 1;
        }
        searched = colon + tagEnd.size();
    }
    return result.append(part(text, copied, text.size()));
}

QByteArray xCleanPrefixes(const QByteArray& text)
{
    QSet<QByteArrayView> prefixes;
    const QByteArray bare = withoutDeclarations(text, prefixes);
    QByteArray result;
    qsizetype copied = 0;
    for (qsizetype tag = bare.indexOf('<'); tag >= 0; tag = bare.indexOf('<', tag + 1)) {
        const qsizetype start = startOfName(bare, tag);
        const qsizetype end = endOfPrefix(bare, start);
        if (holdsAt(bare, end, ':') && prefixes.contains(part(bare, start, end))) {
            result.append(part(bare, copied, start));
            copied = end + 1;
        }
    }
    return result.append(part(bare, copied, bare.size()));
}

QByteArray xCleanTags(const QByteArray& text)
{
    QByteArray result;
    for (qsizetype tagEnd = text.indexOf('>'); tagEnd >= 0;) {
        const qsizetype nextTag = text.indexOf('<', tagEnd);
        if (nextTag < 0)
            break;
        if (nextTag > tagEnd + 1)
            result.append(part(text, tagEnd + 1, nextTag)).append(' ');
        tagEnd = text.indexOf('>', nextTag);
    }
    return result;
}

} // namespace vardel
