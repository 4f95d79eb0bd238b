#pragma once

#include "platform/values/row.h"

#include <vector>

namespace vardel {

/// A Date is held in a date-and-time column, of which only the date is used.
enum class SqlType { Char, SmallInt, Int, Decimal, Double, Date, DateTime };

/// The name and type of a statement's parameter or result column.
struct Column {
    const char* name = "";
    SqlType type = SqlType::Char;
    /// Characters of a text; digits of a number, its decimals included.
    int width = 0;
    int decimals = 0;

    ValueType valueType() const;
    /// Blanks of the column's width, 0, or the empty date.
    Value emptyValue() const;

    /// So that a column finds its value in a row: row[col::SucuNom].
    constexpr operator QAnyStringView() const { return QLatin1String{name}; }
};

/// The first day that the database can hold, and what it holds for the empty date.
inline const QDate EmptyDate{1753, 1, 1};

using Columns = std::vector<Column>;

QStringList namesOf(const Columns& columns);
/// A row in which every column has its empty value.
Row emptyRow(const Columns& columns);

} // namespace vardel
