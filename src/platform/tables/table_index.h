#pragma once

#include "platform/tables/table_expression.h"

#include <functional>
#include <set>

namespace vardel {

/// The record numbers of a LocalTable, in the order of an expression.
class TableIndex {
public:
    TableIndex(TableExpression expression, bool descending);
    Q_DISABLE_COPY_MOVE(TableIndex)

    Value keyOf(const std::vector<Value>& values) { return m_expression.valueFor(values); }
    /// Moves a record to its key's place, or enters the record that follows the last one.
    void place(int record, const Value& key);
    void clear();

    std::optional<int> first() const;
    std::optional<int> after(int record) const;
    /// The first record that is `wanted` among those whose key is `key` or, for a text, begins with it.
    std::optional<int> find(const Value& key, const std::function<bool(int)>& wanted) const;

private:
    struct Entry {
        Value key;
        int record;
    };
    struct Order {
        using is_transparent = void;
        bool operator()(const Entry& left, const Entry& right) const;
        bool operator()(const Entry& entry, const Value& sought) const;

        bool descending;
    };
    using Entries = std::set<Entry, Order>;

    std::optional<int> recordAt(Entries::const_iterator place) const;

    TableExpression m_expression;
    Entries m_entries;
    /// By record number.
    std::vector<Entries::const_iterator> m_places;
};

} // namespace vardel
