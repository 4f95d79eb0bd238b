#include "platform/data/statement.h"

#include "platform/data/database.h"
#include "platform/data/read_ahead.h"
#include "platform/data/record_buffer.h"
#include "platform/values/error.h"

#include <algorithm>

namespace vardel {
namespace {

// The SQL Server driver's own statement attribute, and its value for fast-forward cursors.
constexpr SQLINTEGER cursorOptions = 1230;
constexpr SQLULEN fastForwardOnly = 1;

/// A cursor of the engine's own, through which a read comes in pieces of `fetchSize` rows.
struct Cursor {
    Cursor(const odbc::Connection& connection, const CursorStatements& statements, const QString& read,
           int fetchSize)
        : name(QString("vardel_cursor_%1").arg(++opened)),
          fetchSize(fetchSize),
          declare(connection.newStatement()),
          fetch(connection.newStatement()),
          close(connection.newStatement())
    {
        connection.prepare(declare, QString{statements.declare}.arg(name, read));
        connection.prepare(fetch, QString{statements.fetch}.arg(name).arg(fetchSize));
        connection.prepare(close, QString{statements.close}.arg(name));
    }

    /// After a failure, in which the cursor may or may not have been made.
    void closeQuietly() const noexcept
    {
        SQLExecute(close);
        SQLFreeStmt(close, SQL_CLOSE);
    }

    /// The names must differ: a cursor that failed lasts until the end of its transaction.
    static inline int opened = 0;
    const QString name;
    const int fetchSize;
    odbc::Handle declare;
    odbc::Handle fetch;
    odbc::Handle close;
};

/// The rows to fetch from the driver at a time.
int blockOf(const StatementDefinition& definition, const Dialect& dialect)
{
    return dialect.driverBlock > 0 ? dialect.driverBlock : definition.fetchSize;
}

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

/// The driver's side of a statement: its handles, and the memory bound to them.
struct Statement::Prepared {
    Prepared(const odbc::Connection& connection, const StatementDefinition& definition)
        : parameters(definition.parameters, 1, connection.dialect()),
          result(definition.columns, blockOf(definition, connection.dialect()), connection.dialect()),
          handle(connection.newStatement()),
          readAhead(static_cast<qsizetype>(result.recordSize())),
          writes(definition.writes()),
          updates(definition.updates())
    {
        const Dialect& dialect = connection.dialect();
        if (dialect.shortPatterns)
            patterns = definition.patternParameters();
        QString text = dialect.translate(definition.text);
        // A driver without them refuses, and its ordinary forward-only cursor serves as well.
        if (dialect.fastForwardCursors)
            SQLSetStmtAttr(handle, cursorOptions, odbc::attribute(fastForwardOnly), SQL_IS_INTEGER);
        if (updates && !writes && dialect.lockingCursor) {
            const CursorStatements& statements = *dialect.lockingCursor;
            cursor.emplace(connection, statements, text, definition.fetchSize);
            parameters.bindAsParameters(cursor->declare);
            result.bindAsResult(cursor->fetch);
            // Most such reads are of one key. One that ends within its first rows comes whole, in one
            // round trip; only a longer one is read again through the cursor.
            text = statements.firstRows ? statements.firstRows(text, firstRows()) : QString{};
            if (text.isEmpty())
                return;
        }
        connection.prepare(handle, text);
        readsFirstRows = cursor.has_value();
        parameters.bindAsParameters(handle);
        result.bindAsResult(handle);
    }

    /// Before the cursor: one row more than a fetch of it brings, so that a read that ends within them is
    /// known to have ended.
    int firstRows() const { return cursor->fetchSize + 1; }

    /// Fetches every row that `from` has left into the read-ahead, and tells how many there were.
    qsizetype keepEveryRow(const odbc::Handle& from)
    {
        qsizetype kept = 0;
        while (const std::size_t fetched = result.fetch(from)) {
            readAhead.push(result.records(), static_cast<qsizetype>(fetched));
            kept += static_cast<qsizetype>(fetched);
        }
        return kept;
    }

    odbc::RecordBuffer parameters;
    odbc::RecordBuffer result;
    /// The statement; of a read through the cursor, its first rows by themselves, if it can be so bounded.
    odbc::Handle handle;
    std::optional<Cursor> cursor;
    bool readsFirstRows = false;
    /// Rows fetched and not yet handed out, in the driver's compact form. They come before those of the
    /// block.
    ReadAhead readAhead;
    /// The rows of the driver's last fetch, which lie in `result`, and how many of them are handed out.
    /// Only another statement's need of the connection moves them into the read-ahead.
    std::size_t blockRows = 0;
    std::size_t blockTaken = 0;
    bool writes;
    bool updates;
    /// The parameters to put as short patterns.
    std::vector<std::size_t> patterns;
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
    if (m_lost)
        throw Error(*m_lost);
    try {
        const char* record = m_prepared ? nextRecord() : nullptr;
        if (!record) {
            close(); // Which gives the temporary file back.
            m_row = m_emptyRow;
            return DbStatus::NoRow;
        }
        m_row = Row{m_emptyRow.names(), m_prepared->result.valuesOf(record)};
    } catch (const odbc::Failure& failure) {
        m_database.abort(failure);
    } catch (const Error& error) {
        giveUp(error.message());
        throw;
    }
    return DbStatus::Done;
}

void Statement::close() noexcept
{
    m_lost.reset();
    if (m_prepared) {
        m_prepared->readAhead.clear();
        m_prepared->blockRows = m_prepared->blockTaken = 0;
    }
    closeDriverResult();
}

void Statement::giveUp(const QString& reason) noexcept
{
    close();
    m_lost = reason;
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
    try {
        return m_database.attempt(lockAction, [&] {
            try {
                return runOnce(parameters);
            } catch (const odbc::Failure&) {
                prepareAfresh();
                throw;
            }
        });
    } catch (const Error&) {
        prepareAfresh();
        throw;
    }
}

// Drivers differ in what a failed statement is still good for.
void Statement::prepareAfresh() noexcept
{
    close();
    if (m_prepared && m_prepared->cursor)
        m_prepared->cursor->closeQuietly();
    m_prepared.reset();
}

DbStatus Statement::runOnce(const Parameters& parameters)
{
    odbc::Connection& connection = *m_database.m_connection;
    if (!m_prepared)
        m_prepared = std::make_unique<Prepared>(connection, m_definition);
    const std::vector<std::size_t>& patterns = m_prepared->patterns;
    for (std::size_t position = 0; position < m_definition.parameters.size(); ++position) {
        const Value& value = parameters.valueFor(m_definition.parameters[position], position);
        if (std::find(patterns.begin(), patterns.end(), position) != patterns.end())
            m_prepared->parameters.putShortPattern(position, value);
        else
            m_prepared->parameters.put(position, value);
    }

    const odbc::Handle& handle = m_prepared->handle;
    if (m_prepared->writes) {
        connection.beginWriting();
        SQLLEN touched = 0;
        if (handle.check(SQLExecute(handle)))
            handle.check(SQLRowCount(handle, &touched));
        SQLFreeStmt(handle, SQL_CLOSE);
        return touched == 0 ? DbStatus::NoRow : DbStatus::Done;
    }

    if (m_prepared->cursor) {
        readLocked();
        return DbStatus::Done;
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

void Statement::readLocked()
{
    Prepared& prepared = *m_prepared;
    if (prepared.readsFirstRows) {
        prepared.handle.check(SQLExecute(prepared.handle));
        const qsizetype read = prepared.keepEveryRow(prepared.handle);
        SQLFreeStmt(prepared.handle, SQL_CLOSE);
        if (read < prepared.firstRows())
            return;
        // Their locks stay; the cursor reads them again, with the rest.
        prepared.readAhead.clear();
    }
    const Cursor& cursor = *prepared.cursor;
    cursor.declare.check(SQLExecute(cursor.declare));
    // A fetch that brings fewer rows than it asked for has reached the end.
    for (qsizetype read = cursor.fetchSize; read == cursor.fetchSize;) {
        cursor.fetch.check(SQLExecute(cursor.fetch));
        read = prepared.keepEveryRow(cursor.fetch);
        SQLFreeStmt(cursor.fetch, SQL_CLOSE);
    }
    cursor.close.check(SQLExecute(cursor.close));
}

void Statement::fetchBlock()
{
    Prepared& prepared = *m_prepared;
    prepared.blockRows = prepared.blockTaken = 0; // A fetch that fails leaves no rows to hand out.
    prepared.blockRows = prepared.result.fetch(prepared.handle);
    if (prepared.blockRows == 0)
        closeDriverResult();
}

void Statement::keepBlock()
{
    Prepared& prepared = *m_prepared;
    const std::size_t left = prepared.blockRows - prepared.blockTaken;
    prepared.readAhead.push(prepared.result.records() + prepared.blockTaken * prepared.result.recordSize(),
                            static_cast<qsizetype>(left));
    prepared.blockRows = prepared.blockTaken = 0;
}

const char* Statement::nextRecord()
{
    Prepared& prepared = *m_prepared;
    if (!prepared.readAhead.empty())
        return prepared.readAhead.pop();
    if (prepared.blockTaken == prepared.blockRows && hasDriverResult())
        fetchBlock();
    if (prepared.blockTaken == prepared.blockRows)
        return nullptr;
    return prepared.result.records() + prepared.blockTaken++ * prepared.result.recordSize();
}

void Statement::readRest()
{
    keepBlock();
    while (hasDriverResult()) {
        fetchBlock();
        keepBlock();
    }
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
