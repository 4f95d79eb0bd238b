/*
 * Estimates the column width of a value from rough character widths, without measuring a font.
 * contentWidth chooses the estimate by the value's type, and cellWidth widens it for bold and adds
 * a margin.
 */
#include "platform/office/workbook/cell_width.h"

#include <algorithm>

namespace vardel {
namespace {

double textWidth(QStringView text)
{
    double width = 0;
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u' ':
        case u'.':
        case u',':
        case u'i':
        case u'l':
        case u'I':
            width += 0.6;
            break;
        case u'm':
        case u'M':
        case u'W':
        case u'@':
            width += 1.8;
            break;
        default:
            width += character.isUpper() ? 1.4 : 1.05;
        }
    }
    return width;
}

double numberWidth(const Decimal& number, const QString& format)
{
    // At least one digit, so that 0.5 has room for its leading zero.
    const int digits = std::max(number.wholeDigits(), 1);
    const qsizetype point = format.indexOf(u'.');
    const qsizetype decimals = format.isEmpty() ? number.decimals()
                               : point < 0      ? 0
                                                : format.size() - point - 1;
    // 1234567.5 as "#,##0.00" has 7 digits, 2 decimals and 3 separators: 1.05 * 9 + 0.6 * 3 =
    // 11.25.
    const int separators = (format.contains(u',') ? (digits - 1) / 3 : 0) + (decimals > 0 ? 1 : 0);
    return 1.05 * static_cast<double>(digits + decimals + (number.isNegative() ? 1 : 0)) + 0.6 * separators;
}

double contentWidth(const Value& value, const QString& numberFormat)
{
    switch (value.type()) {
    case ValueType::Text:
        return textWidth(value.text());
    case ValueType::Number:
        return numberWidth(value.number(), numberFormat);
    case ValueType::Date:
        // Dates are measured by a sample, since their digits all count the same.
        return textWidth(u"00/00/0000");
    case ValueType::DateTime:
        return textWidth(u"00/00/0000 00:00:00");
    // The longer of the two logical words.
    case ValueType::Logical:
        return textWidth(u"VERDADERO");
    // A blank cell gets the margin alone.
    default:
        return 0;
    }
}

} // namespace

double cellWidth(const Value& value, const CellStyle& style)
{
    constexpr double margin = 1;
    return contentWidth(value, style.numberFormat) * (style.bold ? 1.08 : 1) + margin;
}

} // namespace vardel
