#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <vector>

namespace vardel {

/// Values under column names. Rows of one result share their list of names, so a row is cheap to keep.
class Row {
public:
    Row() = default;
    Row(QStringList names, std::vector<Value> values);
    Row(std::initializer_list<std::pair<QString, Value>> cells);

    const QStringList& names() const { return m_names; }
    const std::vector<Value>& values() const { return m_values; }

    // Names are found whatever their case, as the database finds them.
    bool has(QAnyStringView name) const { return indexOf(name) >= 0; }
    /// Raises an Error when there is no such column.
    const Value& operator[](QAnyStringView name) const;
    /// Replaces the column's value, or adds the column.
    void set(QAnyStringView name, Value value);

    friend bool operator==(const Row&, const Row&) = default;

private:
    qsizetype indexOf(QAnyStringView name) const;

    QStringList m_names;
    std::vector<Value> m_values;
};

} // namespace vardel
