#pragma once

#include "platform/data/statement.h"

#include <functional>
#include <map>

namespace vardel {

namespace odbc {
class Connection;
struct Failure;
} // namespace odbc

class Database;

/// While it lives, its watcher runs after each commit of its connection.
class CommitWatch {
public:
    CommitWatch() = default;
    CommitWatch(Database& database, int id) : m_database(&database), m_id(id) {}
    ~CommitWatch();
    CommitWatch(CommitWatch&& other) noexcept;
    CommitWatch& operator=(CommitWatch&& other) noexcept;
    Q_DISABLE_COPY(CommitWatch)

private:
    Database* m_database = nullptr;
    int m_id = 0;
};

/// One connection and its one open transaction: nothing is permanent, and no lock ends, before commit().
///
/// A failure that has no DbStatus is the fatal abort: the uncommitted work is given up, the user is warned,
/// and ProgramEnd{1} is thrown. Destructors never throw or warn.
class Database {
public:
    /// Connects with an ODBC connection string, such as "DSN=name".
    explicit Database(const QString& connectionString);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// The statement kept under the definition's name, declared at its first use.
    Statement& statement(const StatementDefinition& definition);

    /// Short for statement(definition).first(...).
    std::optional<Row> first(const StatementDefinition& definition, const Parameters& parameters = {},
                             LockAction lockAction = LockAction::On);
    /// Short for statement(definition).execute(...).
    DbStatus execute(const StatementDefinition& definition, const Parameters& parameters = {},
                     LockAction lockAction = LockAction::On);

    /// Commits everything pending on the connection, whoever wrote it, and ends its locks. Then the watchers
    /// run, in the order in which they began to watch.
    void commit();
    /// For whoever must take a lock again once a commit has ended it.
    [[nodiscard]] CommitWatch watchCommits(std::function<void()> watcher);
    /// Gives up everything pending on the connection, whoever wrote it, and ends its locks. For writes that
    /// must not outlive a failure that came after them; the results open stay readable.
    void rollBack();

private:
    friend class Statement;
    friend class CommitWatch;

    /// Makes a call on the free connection, repeats it as the lock action says, and maps its failure.
    DbStatus attempt(LockAction lockAction, const std::function<DbStatus()>& call);
    void freeConnection();
    [[noreturn]] void abort(const odbc::Failure& failure);

    std::unique_ptr<odbc::Connection> m_connection;
    /// The statement whose result the driver has open. SQL Server allows one at a time.
    Statement* m_reading = nullptr;
    bool m_aborted = false;
    std::map<QString, Statement> m_statements;
    std::map<int, std::function<void()>> m_commitWatchers;
    int m_lastWatch = 0;
};

} // namespace vardel
