#include "platform/forms/transactions/stored_rows.h"

#include "platform/host/messages.h"

#include <algorithm>

namespace vardel {

void warnOf(DbStatus status)
{
    switch (status) {
    case DbStatus::Duplicate:
        messages().warn("Ya existe el registro");
        break;
    case DbStatus::NoRow:
        messages().warn("No se encontró el registro");
        break;
    case DbStatus::Locked:
        messages().warn("Registro reservado por otro");
        break;
    case DbStatus::MissingObject: // The database's own text has been shown.
    case DbStatus::Done:
        break;
    }
}

void warnOfChangeByOther()
{
    messages().warn("Registro modificado por otro; revise los datos y confirme de nuevo");
}

bool succeeded(DbStatus status)
{
    warnOf(status);
    return status == DbStatus::Done;
}

StoredRows::StoredRows(Database& database, TableDefinition table)
    : m_database(&database), m_table(std::move(table))
{
}

std::optional<Row> StoredRows::read(const StatementDefinition& statement, const Row& parameters)
{
    return m_database->first(statement, parameters, LockAction::Off);
}

std::vector<Row> StoredRows::readAll(const StatementDefinition& statement, const Row& parameters)
{
    return m_database->statement(statement).all(parameters, LockAction::Off);
}

void StoredRows::noteLocked(const Row& row)
{
    Row key = m_table.keyOf(row);
    if (std::find(m_locked.begin(), m_locked.end(), key) == m_locked.end())
        m_locked.push_back(std::move(key));
}

StoredRows::Read StoredRows::tryLock(const Row& key)
{
    Statement& result = m_database->statement(m_table.readByKey(m_table.lockedRead, "UPDLOCK"));
    Read read{result.open(key, LockAction::Off)};
    if (read.status == DbStatus::Done) {
        read.row = result.row();
        noteLocked(*read.row);
    }
    result.close();
    return read;
}

StoredRows::Read StoredRows::lock(const Row& key)
{
    Read read = tryLock(key);
    if (read.refused())
        warnOf(read.status);
    return read;
}

std::optional<Row> StoredRows::lockExisting(const Row& key)
{
    const Read read = tryLock(key);
    return succeeded(read.status) ? read.row : std::nullopt;
}

bool StoredRows::insert(const Row& row)
{
    // A lock on a key that had no row is another workstation's insert, not yet committed.
    const DbStatus status = m_database->execute(m_table.insertStatement(), row, LockAction::Off);
    if (status == DbStatus::Done)
        noteLocked(row);
    return succeeded(status == DbStatus::Done ? status : DbStatus::Duplicate);
}

bool StoredRows::update(const Row& row)
{
    const DbStatus status = m_database->execute(
        updateOf(m_table.update, m_table.name, m_table.columns, m_table.key), row, LockAction::Off);
    if (status == DbStatus::Done)
        noteLocked(row);
    return succeeded(status);
}

bool StoredRows::isUnreferenced(const Row& key)
{
    for (const DeleteCheck& check : m_table.deleteChecks) {
        Statement& references = m_database->statement(m_table.readReferences(check));
        const DbStatus status = references.open(key, LockAction::Off);
        references.close();
        if (status != DbStatus::NoRow) {
            messages().warn(QString("Eliminación no válida, hay información en %1").arg(check.description));
            return false;
        }
    }
    return true;
}

bool StoredRows::mayDelete(const Row& key)
{
    return isUnreferenced(key) && messages().confirm("Realmente desea eliminar estos datos?", Answer::No);
}

bool StoredRows::remove(const Row& key)
{
    // A row that is already gone has nothing left to delete.
    const DbStatus status =
        m_database->execute(deleteFrom(m_table.remove, m_table.name, m_table.key), key, LockAction::Off);
    if (status == DbStatus::Done)
        noteLocked(key);
    return succeeded(status == DbStatus::NoRow ? DbStatus::Done : status);
}

} // namespace vardel
