#pragma once

#include "platform/tables/table_field.h"

namespace vardel {

/// An index or filter expression over the fields of a local table, in SQLite's expression language:
///
///     upper(nombre) || printf('%5d', codigo)
///     importe > 100 and fecha >= '2024-03-01' and not anulado
///
/// In a key a text comes filled to its width, so that joined fields sort field by field; in a condition it
/// comes without the blanks at its end. A date is the text yyyy-mm-dd (blank when empty), a logical 1 or 0.
/// A field by itself keeps every digit; arithmetic on decimals has the 15 digits of a double.
/// An expression that is wrong, or fails on a record, raises an Error.
class TableExpression {
public:
    enum class Use { Key, Condition };

    TableExpression(const QString& text, const std::vector<TableField>& fields, Use use);
    TableExpression(TableExpression&&) noexcept;
    ~TableExpression();

    /// A text, a number or null. `values` are in field order; any beyond the fields are ignored.
    Value valueFor(const std::vector<Value>& values);
    /// For a condition. One that gives a text raises an Error.
    bool holdsFor(const std::vector<Value>& values);

    /// A value as expressions see it.
    static Value operand(const Value& value);

private:
    class Query;

    QString m_text;
    /// One of the two is set: an expression that is just a field's name needs no query.
    std::optional<std::size_t> m_field;
    std::unique_ptr<Query> m_query;
};

} // namespace vardel
