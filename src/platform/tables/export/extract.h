#pragma once

#include "platform/tables/local_table.h"

namespace vardel {

/// What an export or a listing shows of a table: its live records in the table's order, and the chosen
/// fields. Rows and columns count from 0. The table must outlive the extract.
class Extract {
public:
    /// `fieldList` holds names separated by commas; a blank one takes every field. Raises an Error at a name
    /// that the table lacks.
    explicit Extract(const LocalTable& table, const QString& fieldList = {});

    const LocalTable& table() const { return m_table; }
    /// The positions of the columns among the table's fields.
    const std::vector<int>& fieldNumbers() const { return m_fieldNumbers; }

    int rowCount() const { return static_cast<int>(m_records.size()); }
    int columnCount() const { return static_cast<int>(m_fieldNumbers.size()); }
    const TableField& field(int column) const { return m_table.fields()[m_fieldNumbers[column]]; }
    const Value& value(int row, int column) const
    {
        return m_table.value(m_records[row], m_fieldNumbers[column]);
    }

    /// The value as files and listings write it: a text without its trailing blanks, a number with the
    /// field's decimals, a date as day/month/year with its century, an empty date as no text.
    QString text(int row, int column, QChar decimalSeparator = u'.') const;
    /// The length of the column's longest text.
    int longestText(int column) const;
    /// The same, or that of the field's name when it is longer.
    int widthWithHeading(int column) const;
    /// The room that the field's type and width ask for as text.
    int declaredWidth(int column) const;
    bool alignsRight(int column) const { return field(column).valueType() == ValueType::Number; }

    /// A table of its own with just these rows and columns.
    LocalTable toTable() const;

private:
    const LocalTable& m_table;
    std::vector<int> m_records;
    std::vector<int> m_fieldNumbers;
};

} // namespace vardel
