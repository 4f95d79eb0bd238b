#include "platform/forms/transactions/row_navigator.h"

#include "platform/values/text.h"

namespace vardel {
namespace {

/// The database may ignore the case of a text key.
bool isSameKey(const Value& left, const Value& right)
{
    return left.type() == ValueType::Text ? upperCase(left.text()) == upperCase(right.text()) : left == right;
}

} // namespace

RowNavigator::RowNavigator(Database& database, const StatementDefinition& fromKey)
    : m_rows(database.statement(fromKey))
{
}

std::optional<Row> RowNavigator::first()
{
    return from(keyColumn().emptyValue());
}

std::optional<Row> RowNavigator::last()
{
    return lastBefore(std::nullopt);
}

std::optional<Row> RowNavigator::from(const Value& key)
{
    return m_rows.first({key}, LockAction::Off);
}

std::optional<Row> RowNavigator::after(const Value& key)
{
    DbStatus status = m_rows.open({key}, LockAction::Off);
    if (status == DbStatus::Done && isSameKey(m_rows.row()[keyColumn()], key))
        status = m_rows.next();
    std::optional<Row> found = status == DbStatus::Done ? std::optional{m_rows.row()} : std::nullopt;
    m_rows.close();
    return found;
}

std::optional<Row> RowNavigator::before(const Value& key)
{
    return lastBefore(from(key));
}

std::optional<Row> RowNavigator::lastBefore(const std::optional<Row>& stop)
{
    std::optional<Row> found;
    for (DbStatus status = m_rows.open({keyColumn().emptyValue()}, LockAction::Off);
         status == DbStatus::Done && (!stop || m_rows.row()[keyColumn()] != (*stop)[keyColumn()]);
         status = m_rows.next())
        found = m_rows.row();
    m_rows.close();
    return found;
}

} // namespace vardel
