/*
 * Translates between a field's value and its text according to type, width and decimals: format()
 * makes the text to show, accept() filters or refuses an entry, and parse() turns text into a
 * value. Numbers are shown with the session's separator but parsed with a point, and texts lose
 * their trailing blanks when shown and regain them when parsed.
 */
#include "platform/forms/controls/mask.h"

#include "platform/values/dates.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace vardel {
namespace {

/// Longer texts are prose, which runs much narrower than capitals do.
constexpr int widestInCapitals = 40;

/// Screens leave their decimal separator in force for one another, so it can change under the user's
/// hands. Refusing the other mark would turn 12,5 into 125; either one is taken as the separator.
QString withSeparator(QString text, QChar separator)
{
    return text.replace(u',', separator).replace(u'.', separator);
}

} // namespace

Value Mask::emptyValue() const
{
    return type == ValueType::Text ? padRight({}, width) : Value::emptyOf(type);
}

QString Mask::format(const Value& value) const
{
    switch (value.type()) {
    case ValueType::Number:
        return value.number().toString(decimals, sessionSettings().decimalSeparator);
    case ValueType::Date:
        // Masks wider than the short date have room for the century.
        return dateText(value.date(), width > mask::shortDate.width ? YearDigits::Four : YearDigits::Two);
    default:
        // The cut to the width comes first, so blanks that end up last because of it are trimmed
        // too.
        const QString text = trimRight(value.toString().left(width));
        return upperCase ? vardel::upperCase(text) : text;
    }
}

bool Mask::takes(QChar character) const
{
    if (type == ValueType::Text)
        return isWindowsLatin1(character) && character >= u' ';
    return isAsciiDigit(character) || QStringView{type == ValueType::Date ? u"/" : u".,"}.contains(character);
}

std::optional<QString> Mask::accept(const QString& text) const
{
    if (type == ValueType::Text) {
        QString kept = text;
        // Characters the mask does not take are dropped from a text, whereas a number with a wrong
        // character is refused whole.
        kept.removeIf([this](QChar character) { return !takes(character); });
        return upperCase ? vardel::upperCase(kept) : kept;
    }
    // Dates pass unchanged here; parse() is what rejects an impossible one.
    if (type != ValueType::Number)
        return text;
    // Each part may be empty, so unfinished entries pass: with two decimals "12," and "12,5"
    // match, "12,555" does not. Without decimals no separator is allowed, and a sign never is.
    const QString fraction = decimals > 0 ? QString("([.,][0-9]{0,%1})?").arg(decimals) : QString{};
    const QRegularExpression number{QString("\\A[0-9]{0,%1}%2\\z").arg(wholeDigits()).arg(fraction)};
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return withSeparator(text, sessionSettings().decimalSeparator);
}

std::optional<Value> Mask::parse(const QString& text) const
{
    if (type == ValueType::Number)
        return Decimal::leading(withSeparator(text, u'.'));
    if (type == ValueType::Text)
        return padRight(text, width);
    const std::optional<QDate> date = parseDate(text);
    return date ? std::optional<Value>{*date} : std::nullopt;
}

int Mask::pixels(const QFontMetrics& font) const
{
    if (type != ValueType::Text)
        return width * font.horizontalAdvance(u'0');
    // A width of 60 gives room for 40 capitals plus 20 blanks' widths.
    const int capitals = std::min(width, widestInCapitals);
    return capitals * font.horizontalAdvance(u'H') + (width - capitals) * font.horizontalAdvance(u' ');
}

Qt::Alignment Mask::alignment() const
{
    return Qt::AlignVCenter | (type == ValueType::Number ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace vardel
