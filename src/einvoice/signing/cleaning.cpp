#include "einvoice/signing/cleaning.h"

#include "einvoice/conversions.h"
#include "einvoice/xml/markup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace vardel::signing {
namespace {

using xml::isWhiteSpaceByte;

constexpr char deleted = 0;

/// What each Latin-1 character becomes.
constexpr auto replacements = [] {
    constexpr std::u16string_view marked = u"ÑñàáÀÁèéêÈÉìíÌÍòóÒÓùúüÙÚ";
    constexpr std::u16string_view plain = u"NnaaAAeeeEEiiIIooOOuuuUU";
    static_assert(marked.size() == plain.size());

    // Windows Latin-1 has other characters than Latin-1 from 128 to 159, but none of them stays.
    std::array<char, 256> table{};
    for (int code = 0; code < 128; ++code)
        table[code] = static_cast<char>(code);
    for (const char code : std::string_view{"\t\r'^`&"})
        table[static_cast<unsigned char>(code)] = deleted;
    for (size_t at = 0; at < marked.size(); ++at)
        table[marked[at]] = static_cast<char>(plain[at]);
    return table;
}();

struct Reference {
    char32_t character;
    qsizetype length;
};

/// The entity or character reference that the text begins with, if its "&" starts one.
std::optional<Reference> referenceAt(QByteArrayView text)
{
    static constexpr std::pair<std::string_view, char32_t> entities[] = {
        {"&amp;", U'&'}, {"&lt;", U'<'}, {"&gt;", U'>'}, {"&quot;", U'"'}, {"&apos;", U'\''}};
    for (const auto& [entity, character] : entities) {
        if (text.startsWith(QByteArrayView{entity.data(), static_cast<qsizetype>(entity.size())}))
            return Reference{character, static_cast<qsizetype>(entity.size())};
    }
    if (!text.startsWith("&#"))
        return std::nullopt;

    const bool hex = text.startsWith("&#x");
    const QByteArrayView digits = hex ? "0123456789abcdefABCDEF" : "0123456789";
    const qsizetype start = hex ? 3 : 2;
    qsizetype end = start;
    while (end < text.size() && digits.contains(text[end]))
        ++end;
    bool isNumber = false;
    const char32_t character = text.sliced(start, end - start).toUInt(&isNumber, hex ? 16 : 10);
    if (!isNumber || !text.sliced(end).startsWith(';'))
        return std::nullopt;
    return Reference{character, end + 1};
}

/// Where the cleaning stands. Markup is kept as markup: the quotes around an attribute's value, and the white
/// space between attributes, are not the text that the cleaning deletes characters from.
enum class Place { Text, Tag, Value, Comment, CData, Instruction };

/// What the text at a "<" opens, and how many of its bytes are taken as they are.
std::pair<Place, qsizetype> opening(QByteArrayView text)
{
    if (text.startsWith("<!--"))
        return {Place::Comment, 4};
    if (text.startsWith("<![CDATA["))
        return {Place::CData, 9};
    // The declaration holds attributes, as a tag does; any other instruction holds text.
    const bool declaration = text.size() > 5 && text.startsWith("<?xml") && isWhiteSpaceByte(text[5]);
    if (text.startsWith("<?") && !declaration)
        return {Place::Instruction, 2};
    return {Place::Tag, 1};
}

/// What ends each place but text and a value.
std::string_view endOf(Place place)
{
    switch (place) {
    case Place::Tag:
        return ">";
    case Place::Comment:
        return "-->";
    case Place::CData:
        return "]]>";
    case Place::Instruction:
        return "?>";
    case Place::Text:
    case Place::Value:
        break;
    }
    return {};
}

/// The bytes that a place may begin or end at, or that are read as more than themselves.
constexpr auto marks = [] {
    std::array<bool, 256> table{};
    for (const char byte : std::string_view{"<>\"'&\t\r"})
        table[static_cast<unsigned char>(byte)] = true;
    for (int byte = 0x80; byte < 0x100; ++byte)
        table[byte] = true;
    return table;
}();

} // namespace

QByteArray cleaned(QByteArrayView document)
{
    // "&#34;" grows by one byte, and a quote inside a value in apostrophes, which become quotes, by five.
    const auto quotes = static_cast<qsizetype>(std::count(document.begin(), document.end(), '"'));
    QByteArray result(document.size() + document.size() / 5 + 5 * quotes + 1, Qt::Uninitialized);
    char* out = result.data();
    const auto append = [&out](char32_t character) {
        if (character < replacements.size() && replacements[character] != deleted)
            *out++ = replacements[character];
    };
    const auto appendText = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };

    Place place = Place::Text;
    char quote = 0;
    for (qsizetype at = 0; at < document.size();) {
        const char byte = document[at];
        if (!marks[static_cast<unsigned char>(byte)]) {
            append(static_cast<unsigned char>(byte));
            ++at;
            continue;
        }
        const QByteArrayView rest = document.sliced(at);
        const std::string_view end = endOf(place);
        if (place == Place::Text && byte == '<') {
            const auto [opened, length] = opening(rest);
            place = opened;
            out = std::copy(rest.begin(), rest.begin() + length, out);
            at += length;
        } else if (place == Place::Tag && (byte == '"' || byte == '\'')) {
            place = Place::Value;
            quote = byte;
            *out++ = '"';
            ++at;
        } else if (place == Place::Value && byte == quote) {
            place = Place::Tag;
            *out++ = '"';
            ++at;
        } else if (place == Place::Tag && (byte == '\t' || byte == '\r')) {
            // It parts two attributes, or the name from the first, unless other white space does.
            if (!isWhiteSpaceByte(out[-1]) && rest.size() > 1 && !isWhiteSpaceByte(rest[1]))
                *out++ = ' ';
            ++at;
        } else if (byte == '>' && !end.empty() &&
                   QByteArrayView{result.data(), out}.endsWith(
                       QByteArrayView{end.data(), static_cast<qsizetype>(end.size()) - 1})) {
            place = Place::Text;
            *out++ = byte;
            ++at;
        } else if (const auto reference = byte == '&' ? referenceAt(rest) : std::nullopt) {
            const char32_t meant = reference->character;
            if (meant == U'&')
                appendText("&amp;");
            else if (meant == U'<')
                appendText("&lt;");
            else if (meant == U'>')
                appendText("&gt;");
            else if (meant == U'"' && (place == Place::Tag || place == Place::Value))
                appendText("&quot;"); // a bare one would end the value
            else
                append(meant);
            at += reference->length;
        } else if (place == Place::Value && byte == '"') {
            appendText("&quot;"); // inside apostrophes, which have become quotes
            ++at;
        } else if (static_cast<unsigned char>(byte) < 0x80) {
            append(static_cast<unsigned char>(byte));
            ++at;
        } else {
            // A byte that is not part of UTF-8 counts as Latin-1, as charactersOf has it.
            const auto character = utf8CharacterAt(rest);
            append(character ? character->character : static_cast<unsigned char>(byte));
            at += character ? character->length : 1;
        }
    }
    result.truncate(out - result.data());
    return result;
}

} // namespace vardel::signing
