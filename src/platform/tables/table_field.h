#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vardel {

/// A field of a local table.
struct TableField {
    QString name;
    /// C text of a fixed width, M text of any length, N number (F, I, B and Y are numbers too), D date,
    /// T date and time, L logical.
    char type = 'C';
    /// For a number it counts the sign and the point. Only C, N and F need one; the other types have theirs.
    int width = 0;
    int decimals = 0;

    ValueType valueType() const;

    /// `value` as the field holds it: a text filled with blanks or cut to the width, a number rounded to
    /// the decimals (to fewer when only so it fits), null as the empty value, a date with or without its
    /// time. Raises an Error for a value of another type and for a number whose whole part does not fit.
    Value fitted(const Value& value) const;
    /// The number right-aligned in the width, with a point. Raises an Error when it does not fit.
    QString digits(const Decimal& number) const;

    friend bool operator==(const TableField&, const TableField&) = default;
};

/// The field with its name and type in capitals and its type's own width. Raises an Error when the name is
/// not made of letters, digits and "_", or the type, the width or the decimals are impossible.
TableField checkedField(TableField field);

/// An acceptable field name for a column that another program has named.
QString asFieldName(const QString& name);

/// Cuts the names to `longest` characters and puts a number at the end of each that repeats an earlier one:
/// FECHA, FECHA2, FECHA3.
void makeNamesUnique(std::vector<TableField>& fields, std::optional<int> longest = std::nullopt);

} // namespace vardel
