/*
 * Splits text into rows of cells and interprets single cells. The reader moves one position, m_at,
 * through the text: nextRow joins the quoted and the plain part of each cell and goes on while a
 * tab follows. cellValue works apart from it, trying a number, then a date, then keeping the text.
 */
#include "lib/imports/tab_separated.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vardel {
namespace {

std::optional<Decimal> numberIn(QString text)
{
    static const QRegularExpression plain{R"(\A([-+]?[0-9]*[.,]?[0-9]*)(?:[eE]([-+]?[0-9]{1,2}))?\z)"};
    // All grouping marks must be the same, and the decimal mark must differ from them.
    static const QRegularExpression grouped{
        R"(\A[-+]?[0-9]{1,3}([.,])[0-9]{3}(?:\1[0-9]{3})*(?:(?!\1)[.,][0-9]+)?\z)"};

    // Tried first, so "1.234" is 1.234, while "1.234,5" has two marks and falls to the grouped
    // form as 1234.5. An exponent moves the point: "1,5e3" is 1500.
    if (const auto match = plain.match(text); match.hasMatch()) {
        const auto number = Decimal::parse(match.captured(1).replace(u',', u'.'));
        return number ? std::optional{number->shifted(match.captured(2).toInt())} : std::nullopt;
    }
    if (const auto match = grouped.match(text); match.hasMatch())
        return Decimal::parse(text.remove(match.captured(1)).replace(u',', u'.'));
    return std::nullopt;
}

std::optional<Value> dateIn(QString text)
{
    static const QRegularExpression yearFirst{"^([0-9]{4})[-/]([0-9]{1,2})[-/]([0-9]{1,2})"};
    static const QRegularExpression dayFirst{"^[0-9]{1,2}[-/][0-9]{1,2}[-/]"};

    // Brings "2024-3-15" to "15/3/2024", the one order that is parsed below.
    text.replace(yearFirst, R"(\3/\2/\1)");
    const auto moment = text.contains(dayFirst) ? parseDateTime(text) : std::nullopt;
    if (!moment)
        return std::nullopt;
    // The colon decides, not the time itself, so a written midnight is kept.
    return text.contains(u':') ? Value{*moment} : Value{moment->date()};
}

} // namespace

QStringList TabSeparatedReader::nextRow()
{
    QStringList cells;
    if (m_at == m_text.size())
        return cells;
    do {
        // Needs its own statement: the operands of + may be evaluated in either order, and the
        // quoted part must be consumed first.
        const QString quoted = takeQuoted();
        cells << quoted + takePlain();
    } while (take(u'\t'));
    take(u'\r');
    take(u'\n');
    return cells;
}

QString TabSeparatedReader::takeQuoted()
{
    const qsizetype start = m_at;
    if (!take(u'"'))
        return {};
    QString cell;
    while (m_at < m_text.size()) {
        const QChar character = m_text.at(m_at++);
        // A doubled quote adds one quote to the cell; a single one ends it.
        if (character == u'"' && !take(u'"'))
            return cell;
        cell += character;
    }
    // No closing quote: going back lets takePlain read the cell with its opening quote.
    m_at = start;
    return {};
}

QString TabSeparatedReader::takePlain()
{
    const qsizetype start = m_at;
    while (m_at < m_text.size() && !QStringView{u"\t\r\n"}.contains(m_text.at(m_at)))
        ++m_at;
    return m_text.mid(start, m_at - start);
}

bool TabSeparatedReader::take(QChar character)
{
    const bool found = m_at < m_text.size() && m_text.at(m_at) == character;
    if (found)
        ++m_at;
    return found;
}

Value cellValue(const QString& cell)
{
    const QString text = trimBlanks(cell);
    if (const auto number = numberIn(text))
        return *number;
    // Falls back to `cell`, not `text`, so the blanks around a text survive.
    return dateIn(text).value_or(cell);
}

} // namespace vardel
