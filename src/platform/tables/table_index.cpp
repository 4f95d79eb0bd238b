/*
 * Keeps record numbers sorted by key in a std::set, beside a vector that leads from a record
 * number to its entry there. place() keeps the two in step, first() and after() walk the set, and
 * find() searches it by key. Records enter in turn from 0, because the vector is addressed by
 * record number.
 */
#include "platform/tables/table_index.h"

#include "platform/values/prefix_order.h"

namespace vardel {

bool TableIndex::Order::operator()(const Entry& left, const Entry& right) const
{
    const auto order = compareValues(left.key, right.key);
    // Equal keys go by ascending record number in a descending index too. They must leave here,
    // since the comparison below would put each before the other.
    if (std::is_eq(order))
        return left.record < right.record;
    return std::is_lt(order) != descending;
}

bool TableIndex::Order::operator()(const Entry& entry, const Value& sought) const
{
    const auto order = compareWithSought(entry.key, sought);
    return descending ? std::is_gt(order) : std::is_lt(order);
}

TableIndex::TableIndex(TableExpression expression, bool descending)
    : m_expression(std::move(expression)), m_entries(Order{descending})
{
}

void TableIndex::place(int record, const Value& key)
{
    // A set cannot reorder an entry in place, so the old one is erased and a new one inserted.
    // Iterators to the other entries stay valid.
    if (record < std::ssize(m_places))
        m_entries.erase(m_places[record]);
    else
        m_places.emplace_back();
    m_places[record] = m_entries.insert({key, record}).first;
}

void TableIndex::clear()
{
    m_places.clear();
    m_entries.clear();
}

std::optional<int> TableIndex::recordAt(Entries::const_iterator place) const
{
    return place == m_entries.end() ? std::nullopt : std::optional{place->record};
}

std::optional<int> TableIndex::first() const
{
    return recordAt(m_entries.begin());
}

std::optional<int> TableIndex::after(int record) const
{
    return recordAt(std::next(m_places[record]));
}

std::optional<int> TableIndex::find(const Value& key, const std::function<bool(int)>& wanted) const
{
    const Value sought = TableExpression::operand(key);
    // Matching keys stand together, so the walk ends at the first key that differs.
    for (auto place = m_entries.lower_bound(sought);
         place != m_entries.end() && std::is_eq(compareWithSought(place->key, sought)); ++place) {
        if (wanted(place->record))
            return place->record;
    }
    return std::nullopt;
}

} // namespace vardel
