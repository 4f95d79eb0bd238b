/*
 * Presents a table as a grid by way of two index lists, one of records and one of fields, which
 * the constructor fills and no method changes. Values are read through to the table, not stored
 * here. longestText and widthWithHeading measure what text() returns, while toTable copies the raw
 * values.
 */
#include "platform/tables/export/extract.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <algorithm>
#include <numeric>

namespace vardel {

Extract::Extract(const LocalTable& table, const QString& fieldList) : m_table(table), m_records(table.order())
{
    if (isBlank(fieldList)) {
        m_fieldNumbers.resize(table.fieldCount());
        std::iota(m_fieldNumbers.begin(), m_fieldNumbers.end(), 0);
        return;
    }
    // The order in the list becomes the column order, and a name given twice yields two columns.
    for (const QString& name : fieldList.split(u','))
        m_fieldNumbers.push_back(table.fieldIndex(name));
}

QString Extract::text(int row, int column, QChar decimalSeparator) const
{
    const Value& content = value(row, column);
    switch (content.type()) {
    case ValueType::Text:
        return trimRight(content.text());
    case ValueType::Number:
        return content.number().toString(field(column).decimals, decimalSeparator);
    case ValueType::Date:
        return content.isEmpty() ? QString{} : dateText(content.date(), YearDigits::Four);
    case ValueType::DateTime:
        return content.isEmpty() ? QString{} : dateTimeText(content.dateTime(), YearDigits::Four);
    default:
        return content.toString();
    }
}

int Extract::longestText(int column) const
{
    qsizetype longest = 0;
    // Formats every row anew at each call; without rows the result is 0.
    for (int row = 0; row < rowCount(); ++row)
        longest = std::max(longest, text(row, column).size());
    return static_cast<int>(longest);
}

int Extract::widthWithHeading(int column) const
{
    return std::max(longestText(column), static_cast<int>(field(column).name.size()));
}

int Extract::declaredWidth(int column) const
{
    switch (field(column).valueType()) {
    case ValueType::Date:
        // Measures the text of a default date, which relies on dateText giving an empty date the
        // same length as a filled one.
        return static_cast<int>(dateText({}, YearDigits::Four).size());
    case ValueType::DateTime:
        return static_cast<int>(dateTimeText({}, YearDigits::Four).size());
    default:
        return field(column).width;
    }
}

LocalTable Extract::toTable() const
{
    std::vector<TableField> fields(columnCount());
    for (int column = 0; column < columnCount(); ++column)
        fields[column] = field(column);
    LocalTable copy{std::move(fields)};
    for (int row = 0; row < rowCount(); ++row) {
        TableRecord record(columnCount());
        for (int column = 0; column < columnCount(); ++column)
            record[column] = value(row, column);
        // The record is moved away, so each row starts a new one.
        copy.append(std::move(record));
    }
    return copy;
}

} // namespace vardel
