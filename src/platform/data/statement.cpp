#include "platform/data/statement.h"

#include "platform/data/database.h"
#include "platform/data/record_buffer.h"
#include "platform/values/error.h"

namespace vardel {
namespace {

// The SQL Server driver's own statement attribute, and its value for fast-forward cursors.
constexpr SQLINTEGER cursorOptions = 1230;
constexpr SQLULEN fastForwardOnly = 1;

} // namespace

const Value& Parameters::valueFor(const Column& parameter, std::size_t position) const
{
    if (const Row* row = std::get_if<Row>(&m_given))
        return (*row)[parameter];
    const auto& values = std::get<std::vector<Value>>(m_given);
    if (position >= values.size())
        throw Error(QString("Falta el valor del parámetro %1.").arg(parameter.name));
    return values[position];
}

/// The driver's side of a statement: its handle, and the memory bound to it.
struct Statement::Prepared {
    Prepared(const odbc::Connection& connection, const StatementDefinition& definition)
        : parameters(definition.parameters, 1, connection.dialect()),
          result(definition.columns, definition.fetchSize, connection.dialect()),
          handle(connection.newStatement()),
          writes(definition.writes()),
          updates(definition.updates())
    {
        // A driver without them refuses, and its ordinary forward-only cursor serves as well.
        if (connection.dialect().fastForwardCursors)
            SQLSetStmtAttr(handle, cursorOptions, odbc::attribute(fastForwardOnly), SQL_IS_INTEGER);
        connection.prepare(handle, connection.dialect().translate(definition.text));
        parameters.bindAsParameters(handle);
        result.bindAsResult(handle);
    }

    odbc::RecordBuffer parameters;
    odbc::RecordBuffer result;
    odbc::Handle handle;
    bool writes;
    bool updates;
};

Statement::Statement(Database& database, StatementDefinition definition)
    : m_database(database),
      m_definition(std::move(definition)),
      m_emptyRow(emptyRow(m_definition.columns)),
      m_row(m_emptyRow)
{
}

Statement::~Statement()
{
    close();
}

DbStatus Statement::open(const Parameters& parameters, LockAction lockAction)
{
    m_row = m_emptyRow;
    const DbStatus status = run(parameters, lockAction);
    return status == DbStatus::Done ? next() : status;
}

DbStatus Statement::next()
{
    if (m_records.empty() && hasDriverResult()) {
        try {
            fetchBlock();
        } catch (const odbc::Failure& failure) {
            m_database.abort(failure);
        }
    }
    if (m_records.empty()) {
        m_row = m_emptyRow;
        return DbStatus::NoRow;
    }
    m_row = Row{m_emptyRow.names(), m_prepared->result.valuesOf(m_records.front())};
    m_records.pop_front();
    return DbStatus::Done;
}

void Statement::close() noexcept
{
    m_records.clear();
    closeDriverResult();
}

std::optional<Row> Statement::first(const Parameters& parameters, LockAction lockAction)
{
    const DbStatus status = open(parameters, lockAction);
    close();
    return status == DbStatus::Done ? std::optional{m_row} : std::nullopt;
}

std::vector<Row> Statement::all(const Parameters& parameters, LockAction lockAction)
{
    std::vector<Row> rows;
    for (DbStatus status = open(parameters, lockAction); status == DbStatus::Done; status = next())
        rows.push_back(m_row);
    return rows;
}

DbStatus Statement::execute(const Parameters& parameters, LockAction lockAction)
{
    return run(parameters, lockAction);
}

DbStatus Statement::run(const Parameters& parameters, LockAction lockAction)
{
    close();
    return m_database.attempt(lockAction, [&] {
        try {
            return runOnce(parameters);
        } catch (const odbc::Failure&) {
            // Drivers differ in what a failed statement is still good for, so it is prepared afresh.
            close();
            m_prepared.reset();
            throw;
        }
    });
}

DbStatus Statement::runOnce(const Parameters& parameters)
{
    odbc::Connection& connection = *m_database.m_connection;
    if (!m_prepared)
        m_prepared = std::make_unique<Prepared>(connection, m_definition);
    for (std::size_t position = 0; position < m_definition.parameters.size(); ++position)
        m_prepared->parameters.put(position,
                                   parameters.valueFor(m_definition.parameters[position], position));

    const odbc::Handle& handle = m_prepared->handle;
    if (m_prepared->writes) {
        connection.beginWriting();
        SQLLEN touched = 0;
        if (handle.check(SQLExecute(handle)))
            handle.check(SQLRowCount(handle, &touched));
        SQLFreeStmt(handle, SQL_CLOSE);
        return touched == 0 ? DbStatus::NoRow : DbStatus::Done;
    }

    handle.check(SQLExecute(handle));
    m_database.m_reading = this;
    // A fetch that meets a lock cannot be repeated, only the whole read can.
    if (m_prepared->updates)
        readRest();
    else
        fetchBlock();
    return DbStatus::Done;
}

void Statement::fetchBlock()
{
    const std::size_t fetched = m_prepared->result.fetch(m_prepared->handle);
    if (fetched == 0)
        closeDriverResult();
    for (std::size_t index = 0; index < fetched; ++index)
        m_records.push_back(m_prepared->result.record(index));
}

void Statement::readRest()
{
    while (hasDriverResult())
        fetchBlock();
}

bool Statement::hasDriverResult() const
{
    return m_database.m_reading == this;
}

void Statement::closeDriverResult() noexcept
{
    if (!hasDriverResult())
        return;
    SQLFreeStmt(m_prepared->handle, SQL_CLOSE);
    m_database.m_reading = nullptr;
}

} // namespace vardel
