#include "einvoice/signing/cleaning.h"

#include "einvoice/xml/markup.h"

#include <array>
#include <optional>
#include <string_view>

namespace vardel::signing {
namespace {

constexpr char16_t deleted = 0;

/// What each Latin-1 character becomes.
constexpr auto replacements = [] {
    constexpr std::u16string_view marked = u"ÑñàáÀÁèéêÈÉìíÌÍòóÒÓùúüÙÚ";
    constexpr std::u16string_view plain = u"NnaaAAeeeEEiiIIooOOuuuUU";
    static_assert(marked.size() == plain.size());

    std::array<char16_t, 256> table{};
    for (char16_t code = 0; code < 128; ++code)
        table[code] = code;
    for (const char16_t code : std::u16string_view{u"\t\r'^`&"})
        table[code] = deleted;
    for (size_t at = 0; at < marked.size(); ++at)
        table[marked[at]] = plain[at];
    return table;
}();

struct Reference {
    char32_t character;
    qsizetype length;
};

/// The entity or character reference that the text begins with, if its "&" starts one.
std::optional<Reference> referenceAt(QStringView text)
{
    static constexpr std::pair<QStringView, char32_t> entities[] = {
        {u"&amp;", U'&'}, {u"&lt;", U'<'}, {u"&gt;", U'>'}, {u"&quot;", U'"'}, {u"&apos;", U'\''}};
    for (const auto& [entity, character] : entities) {
        if (text.startsWith(entity))
            return Reference{character, entity.size()};
    }
    if (!text.startsWith(u"&#"))
        return std::nullopt;

    const bool hex = text.startsWith(u"&#x");
    const QStringView digits = hex ? u"0123456789abcdefABCDEF" : u"0123456789";
    const qsizetype start = hex ? 3 : 2;
    qsizetype end = start;
    while (end < text.size() && digits.contains(text[end]))
        ++end;
    bool isNumber = false;
    const char32_t character = text.sliced(start, end - start).toUInt(&isNumber, hex ? 16 : 10);
    if (!isNumber || !text.sliced(end).startsWith(u';'))
        return std::nullopt;
    return Reference{character, end + 1};
}

} // namespace

QString cleaned(QStringView document)
{
    QString result;
    result.reserve(document.size());
    const auto append = [&result](char32_t character) {
        if (character < replacements.size() && replacements[character] != deleted)
            result += replacements[character];
    };

    bool inTag = false;
    for (qsizetype at = 0; at < document.size();) {
        const char16_t character = document[at].unicode();
        const auto reference = character == u'&' ? referenceAt(document.sliced(at)) : std::nullopt;
        if (!reference) {
            inTag = character == u'<' || (inTag && character != u'>');
            append(character);
            ++at;
            continue;
        }
        const char32_t meant = reference->character;
        if (meant == U'&' || meant == U'<' || meant == U'>')
            result += xml::escaped(QString{QChar{meant}});
        else if (meant == U'"' && inTag) // a bare one would end the attribute's value
            result += u"&quot;";
        else
            append(meant);
        at += reference->length;
    }
    return result;
}

} // namespace vardel::signing
