#include "platform/values/reading_order.h"

#include "platform/values/text.h"

#include <algorithm>
#include <iterator>

namespace vardel {
namespace {

/// One step of a text's order: its letter, then its accent, then its case.
struct Element {
    std::uint32_t primary;
    std::uint32_t secondary;
    std::uint32_t tertiary;
};

// The primary weights, which leave 0 free to end a level. Signs and blanks go by their code.
constexpr std::uint32_t signs = 1;
constexpr std::uint32_t digits = 0x20000;
constexpr std::uint32_t letters = 0x30000;
constexpr std::uint32_t otherLetters = 0x40000;

constexpr std::uint32_t plain = 1;
constexpr std::uint32_t stroke = 20;
constexpr std::uint32_t raised = 21;
constexpr std::uint32_t lower = 1;
constexpr std::uint32_t upper = 2;
/// ß against "ss", Æ against "AE": the joined form comes after the two letters.
constexpr std::uint32_t joined = 2;

/// A letter of A to Z. Each one leaves room after it, which Ñ takes after N.
constexpr std::uint32_t letter(char16_t capital)
{
    return letters + 2 * static_cast<std::uint32_t>(capital - u'A');
}

std::uint32_t accent(QChar mark)
{
    // Acute, grave, circumflex, tilde, diaeresis, ring, cedilla, caron.
    static constexpr char16_t marks[] = {u'\u0301', u'\u0300', u'\u0302', u'\u0303',
                                         u'\u0308', u'\u030A', u'\u0327', u'\u030C'};
    const auto* found = std::find(std::begin(marks), std::end(marks), mark.unicode());
    return plain + 1 + static_cast<std::uint32_t>(found - std::begin(marks));
}

/// The letters that stand for two, or that no accent makes from a plain letter.
bool appendSpecial(QChar character, std::uint32_t letterCase, std::vector<Element>& elements)
{
    const auto twoLetters = [&](char16_t first, char16_t second) {
        elements.push_back({letter(first), plain, letterCase + joined});
        elements.push_back({letter(second), plain, letterCase + joined});
    };
    switch (character.toUpper().unicode()) {
    case u'Ñ':
        elements.push_back({letter(u'N') + 1, plain, letterCase});
        return true;
    case u'Æ':
        twoLetters(u'A', u'E');
        return true;
    case u'Œ':
        twoLetters(u'O', u'E');
        return true;
    case u'Ø':
        elements.push_back({letter(u'O'), stroke, letterCase});
        return true;
    case u'Ð':
        elements.push_back({letter(u'D'), stroke, letterCase});
        return true;
    case u'Þ':
        elements.push_back({letter(u'Z') + 2, plain, letterCase});
        return true;
    default:
        break;
    }
    if (character != u'ß')
        return false;
    twoLetters(u'S', u'S');
    return true;
}

void appendElements(QChar character, std::vector<Element>& elements)
{
    const std::uint32_t letterCase = character.isUpper() ? upper : lower;
    if (appendSpecial(character, letterCase, elements))
        return;

    // Á is A with an acute accent, ª is a raised a, ² a raised 2.
    QChar base = character;
    std::uint32_t secondary = plain;
    while (base.decompositionTag() == QChar::Canonical || base.decompositionTag() == QChar::Super) {
        const QString parts = base.decomposition();
        if (secondary == plain)
            secondary = base.decompositionTag() == QChar::Super ? raised : accent(parts.back());
        base = parts.front();
    }

    const char16_t code = base.toUpper().unicode();
    std::uint32_t primary = signs + base.unicode();
    if (code >= u'A' && code <= u'Z')
        primary = letter(code);
    else if (isAsciiDigit(base))
        primary = digits + (code - u'0');
    else if (base.isLetter())
        primary = otherLetters + code;
    elements.push_back({primary, secondary, letterCase});
}

} // namespace

ReadingKey readingKey(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    std::vector<Element> elements;
    elements.reserve(text.size());
    for (const QChar character : text)
        appendElements(character, elements);

    ReadingKey key;
    key.reserve(3 * elements.size() + 2);
    for (const auto level : {&Element::primary, &Element::secondary, &Element::tertiary}) {
        if (level != &Element::primary)
            key.push_back(0);
        for (const Element& element : elements)
            key.push_back(element.*level);
    }
    return key;
}

} // namespace vardel
