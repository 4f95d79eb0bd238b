/*
 * Derives from a column's SQL type the kind of value it holds and its empty value, and builds name
 * lists and empty rows from whole column lists.
 */
#include "platform/data/column.h"

namespace vardel {

ValueType Column::valueType() const
{
    switch (type) {
    case SqlType::Char:
        return ValueType::Text;
    case SqlType::Date:
        return ValueType::Date;
    case SqlType::DateTime:
        return ValueType::DateTime;
    default:
        return ValueType::Number;
    }
}

// Only text depends on the width: a Char of width 3 gives three blanks.
Value Column::emptyValue() const
{
    return type == SqlType::Char ? Value{QString{width, u' '}} : Value::emptyOf(valueType());
}

QStringList namesOf(const Columns& columns)
{
    QStringList names;
    for (const Column& column : columns)
        names << column.name;
    return names;
}

Row emptyRow(const Columns& columns)
{
    Row row;
    for (const Column& column : columns)
        row.set(column, column.emptyValue());
    return row;
}

} // namespace vardel
