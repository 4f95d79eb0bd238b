#include "platform/forms/transactions/table_definition.h"

namespace vardel {
namespace {

QString whereEqual(const QString& hint, const QStringList& columns)
{
    return "WITH (" + hint + ") WHERE [" + columns.join("] = ? AND [") + "] = ? ";
}

} // namespace

Row TableDefinition::keyOf(const Row& row) const
{
    Row values;
    for (const Column& column : key)
        values.set(column, row[column]);
    return values;
}

StatementDefinition TableDefinition::readByKey(const QString& statement, const QString& hint) const
{
    return selectFrom(statement, name, columns, whereEqual(hint, namesOf(key)), key);
}

StatementDefinition TableDefinition::readFromKey(const QString& statement) const
{
    const QString order = QString("WITH (NOLOCK) WHERE [%1] >= ? ORDER BY [%1] ").arg(key.front().name);
    return selectFrom(statement, name, columns, order, key, 100);
}

StatementDefinition TableDefinition::readReferences(const DeleteCheck& check) const
{
    return selectFrom(check.statement, check.table, check.read, whereEqual("NOLOCK", check.compared), key);
}

StatementDefinition TableDefinition::insertStatement() const
{
    QStringList values{std::ssize(columns), "?"};
    for (const Column& column : insertOnly)
        values << (column.type == SqlType::Char ? "''" : "convert(int, 0)");
    const QString names = (namesOf(columns) + namesOf(insertOnly)).join("], [");
    return {insert, QString("INSERT INTO [%1] ([%2]) VALUES (%3)").arg(name, names, values.join(", ")),
            columns};
}

} // namespace vardel
