#pragma once

#include "platform/data/database.h"
#include "platform/forms/transactions/table_definition.h"

namespace vardel {

/// Reads and writes the rows of one level. It never waits for a lock, and tells the user why a call was
/// refused. Every call takes its parameters from a row, by name. Nothing is committed here.
class StoredRows {
public:
    StoredRows(Database& database, TableDefinition table);

    const TableDefinition& table() const { return m_table; }
    std::optional<Row> read(const StatementDefinition& statement, const Row& parameters);
    std::vector<Row> readAll(const StatementDefinition& statement, const Row& parameters);

    struct Read {
        DbStatus status;
        std::optional<Row> row;

        /// It is not known whether the row exists.
        bool refused() const { return !row && status != DbStatus::NoRow; }
    };
    /// The locked read, without any message.
    Read tryLock(const Row& key);
    /// The locked read of a row that need not exist.
    Read lock(const Row& key);
    std::optional<Row> lockExisting(const Row& key);

    bool insert(const Row& row);
    bool update(const Row& row);
    /// Runs the delete checks: false, once the user has been told, when another table refers to the key.
    bool isUnreferenced(const Row& key);
    /// Runs the delete checks and then asks the user.
    bool mayDelete(const Row& key);
    bool remove(const Row& key);

    /// The keys of the rows that these calls have locked, by a locked read or a write, since
    /// `forgetLocks`: those that the connection holds until its next commit.
    const std::vector<Row>& lockedKeys() const { return m_locked; }
    /// After a commit, which has ended them.
    void forgetLocks() { m_locked.clear(); }

private:
    void noteLocked(const Row& row);

    Database* m_database;
    TableDefinition m_table;
    std::vector<Row> m_locked;
};

/// Tells the user why a call on one row did not succeed.
void warnOf(DbStatus status);
/// Someone else has saved the record since the screen showed it, and what he saved is shown now.
void warnOfChangeByOther();
/// True for Done; otherwise the user is told why not.
bool succeeded(DbStatus status);

} // namespace vardel
