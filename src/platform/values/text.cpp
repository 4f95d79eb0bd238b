/*
 * Pads, trims and changes the case of text, converts it to and from single-byte Windows Latin 1,
 * and matches it against patterns with "%" and "_". The code page rests on one table, highBlock,
 * read by position in one direction and searched in the other. Case changes consult it too, so
 * they never bring in a character that the code page lacks.
 */
#include "platform/values/text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace vardel {
namespace {

// The characters of the bytes 0x80 to 0x9F; all other bytes are their own code point. The five bytes
// that the code page leaves unassigned keep their control characters, as they do on Windows.
constexpr std::u16string_view highBlock = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
constexpr unsigned highBlockStart = 0x80;
// A character's position in the table is its byte less 0x80, so a missing or extra character would
// shift those after it.
static_assert(highBlock.size() == 32);

bool inHighBlock(unsigned code)
{
    return code >= highBlockStart && code < highBlockStart + highBlock.size();
}

std::optional<char> byteOf(QChar character)
{
    const char16_t code = character.unicode();
    // Code points 0x80 to 0x9F must go through the table: those that it does not list have no
    // byte.
    if (code <= 0xFF && !inHighBlock(code))
        return static_cast<char>(code);
    const auto at = highBlock.find(code);
    if (at == std::u16string_view::npos)
        return std::nullopt;
    return static_cast<char>(highBlockStart + at);
}

template <typename Convert>
QString convertCase(QString text, Convert convert)
{
    for (QChar& character : text) {
        const QChar converted = convert(character);
        // A character whose other case lies outside the code page stays as it is: the capital of µ
        // is a Greek letter, so µ remains. Going character by character also keeps the length.
        if (isWindowsLatin1(converted))
            character = converted;
    }
    return text;
}

} // namespace

QString padRight(const QString& text, qsizetype width, QChar fill)
{
    // Longer text is cut to its first `width` characters, and a negative width gives an empty
    // text.
    return text.leftJustified(std::max<qsizetype>(width, 0), fill, true);
}

QString padLeft(const QString& text, qsizetype width, QChar fill)
{
    // Too long a text loses its end here too, not its start: "12345" in width 3 gives "123".
    return text.rightJustified(std::max<qsizetype>(width, 0), fill, true);
}

QString trimRight(const QString& text)
{
    qsizetype end = text.size();
    // Only the space counts, so tabs and line breaks stay, unlike with QString::trimmed().
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

QString trimLeft(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return text.mid(start);
}

QString trimBlanks(const QString& text)
{
    return trimLeft(trimRight(text));
}

bool isBlank(QStringView text)
{
    // An empty text is blank too.
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character == u' '; });
}

QString upperCase(QString text)
{
    return convertCase(std::move(text), [](QChar character) { return character.toUpper(); });
}

QString lowerCase(QString text)
{
    return convertCase(std::move(text), [](QChar character) { return character.toLower(); });
}

QString fromWindowsLatin1(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (inHighBlock(character.unicode()))
            character = highBlock[character.unicode() - highBlockStart];
    }
    return text;
}

QByteArray toWindowsLatin1(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](QChar character) { return byteOf(character).value_or('?'); });
    return bytes;
}

bool isWindowsLatin1(QChar character)
{
    return byteOf(character).has_value();
}

bool matchesPattern(QStringView text, QStringView pattern)
{
    qsizetype inText = 0;
    qsizetype inPattern = 0;
    // Only the latest "%" ever needs to take more characters, so no recursion is needed.
    qsizetype afterPercent = -1;
    qsizetype percentEnd = 0;
    // Past its last other character, a pattern that ends in "%" takes whatever the text has left.
    qsizetype literalEnd = pattern.size();
    while (literalEnd > 0 && pattern[literalEnd - 1] == u'%')
        --literalEnd;
    while (inText < text.size()) {
        // Only a pattern with a closing "%" can end early here; without one, text left over is
        // still a mismatch.
        if (inPattern >= literalEnd && literalEnd < pattern.size())
            return true;
        const bool more = inPattern < pattern.size();
        // "%" is tested before equality, so that a "%" in the text does not use it up as an
        // ordinary character.
        if (more && pattern[inPattern] == u'%') {
            afterPercent = ++inPattern;
            percentEnd = inText;
        } else if (more && (pattern[inPattern] == u'_' || pattern[inPattern] == text[inText])) {
            ++inPattern;
            ++inText;
        } else if (afterPercent >= 0) {
            // After a mismatch the latest "%" takes one character more and matching resumes behind
            // it. With "abcbd" and "a%bd", the "b" first matches at position 1, "d" fails against
            // "c", and "%" grows until it covers "bc".
            inPattern = afterPercent;
            inText = ++percentEnd;
        } else {
            return false;
        }
    }
    // The text is used up, and what remains of the pattern may only be "%", which also matches
    // nothing.
    while (inPattern < pattern.size() && pattern[inPattern] == u'%')
        ++inPattern;
    return inPattern == pattern.size();
}

} // namespace vardel
