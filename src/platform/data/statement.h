#pragma once

#include "platform/data/db_status.h"
#include "platform/data/statement_definition.h"

#include <memory>
#include <optional>
#include <utility>

namespace vardel {

class Database;

/// The values for one run of a statement: a list in the order of the markers, or a row from which each
/// parameter takes the value of its name. A text is filled with blanks, or cut, to its parameter's width,
/// so fill a LIKE pattern with "%" first. A null value is sent as the parameter's empty value.
class Parameters {
public:
    Parameters() = default;
    Parameters(std::initializer_list<Value> values) : m_given(std::vector<Value>{values}) {}
    Parameters(std::vector<Value> values) : m_given(std::move(values)) {}
    Parameters(Row row) : m_given(std::move(row)) {}

    /// Raises an Error when none was given for it.
    const Value& valueFor(const Column& parameter, std::size_t position) const;

private:
    std::variant<std::vector<Value>, Row> m_given;
};

/// A prepared statement and its result. Database::statement gives the one that the connection keeps for a
/// definition; whoever needs a result that nobody else reopens constructs one, and destroys it before the
/// database. A result stays readable while other statements run, and across commits: what is read of it
/// ahead of time waits in memory, and past a few megabytes in a temporary file.
class Statement {
public:
    Statement(Database& database, StatementDefinition definition);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    const StatementDefinition& definition() const { return m_definition; }

    /// Runs a SELECT and fetches its first row. Raises an Error when a read with an update lock is too long
    /// to keep.
    DbStatus open(const Parameters& parameters = {}, LockAction lockAction = LockAction::On);
    /// Done or NoRow. It never meets a lock: a read with an update lock has all its rows once it is open.
    /// A result whose rest could not be kept raises an Error instead, until it is opened again.
    DbStatus next();
    /// The row last fetched, its texts filled to their columns' widths; empty values when there was none.
    const Row& row() const { return m_row; }
    /// Hands the row last fetched over instead of copying it: row() then holds nothing until the next fetch.
    Row takeRow() { return std::exchange(m_row, Row{}); }
    /// Gives up the rest of the result. Locks stay until the commit.
    void close() noexcept;

    /// The first row or nothing, with the result closed. Use open() to tell a lock from a missing row.
    std::optional<Row> first(const Parameters& parameters = {}, LockAction lockAction = LockAction::On);
    /// Every row; none when the read was refused.
    std::vector<Row> all(const Parameters& parameters = {}, LockAction lockAction = LockAction::On);

    /// Runs an INSERT, UPDATE or DELETE; NoRow when it touched no row.
    DbStatus execute(const Parameters& parameters = {}, LockAction lockAction = LockAction::On);

private:
    friend class Database;
    struct Prepared;

    DbStatus run(const Parameters& parameters, LockAction lockAction);
    DbStatus runOnce(const Parameters& parameters);
    void prepareAfresh() noexcept;
    void readLocked();
    void fetchBlock();
    void keepBlock();
    const char* nextRecord();
    void readRest();
    void giveUp(const QString& reason) noexcept;
    bool hasDriverResult() const;
    void closeDriverResult() noexcept;

    Database& m_database;
    const StatementDefinition m_definition;
    const Row m_emptyRow;
    std::unique_ptr<Prepared> m_prepared;
    Row m_row;
    /// Why the rest of the result was lost.
    std::optional<QString> m_lost;
};

} // namespace vardel
