#include "einvoice/signing/cleaning.h"

#include "einvoice/conversions.h"

#include <array>
#include <optional>
#include <string_view>

namespace vardel::signing {
namespace {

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

} // namespace

QByteArray cleaned(QByteArrayView document)
{
    // Only "&#34;" grows, by one byte for its five.
    QByteArray result(document.size() + document.size() / 5 + 1, Qt::Uninitialized);
    char* out = result.data();
    const auto append = [&out](char32_t character) {
        if (character < replacements.size() && replacements[character] != deleted)
            *out++ = replacements[character];
    };
    const auto appendText = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };

    bool inTag = false;
    for (qsizetype at = 0; at < document.size();) {
        const char byte = document[at];
        const auto reference = byte == '&' ? referenceAt(document.sliced(at)) : std::nullopt;
        if (reference) {
            const char32_t meant = reference->character;
            if (meant == U'&')
                appendText("&amp;");
            else if (meant == U'<')
                appendText("&lt;");
            else if (meant == U'>')
                appendText("&gt;");
            else if (meant == U'"' && inTag) // a bare one would end the attribute's value
                appendText("&quot;");
            else
                append(meant);
            at += reference->length;
        } else if (static_cast<unsigned char>(byte) < 0x80) {
            inTag = byte == '<' || (inTag && byte != '>');
            append(static_cast<unsigned char>(byte));
            ++at;
        } else {
            // A byte that is not part of UTF-8 counts as Latin-1, as charactersOf has it.
            const auto character = utf8CharacterAt(document.sliced(at));
            append(character ? character->character : static_cast<unsigned char>(byte));
            at += character ? character->length : 1;
        }
    }
    result.truncate(out - result.data());
    return result;
}

} // namespace vardel::signing
