#pragma once

#include "platform/data/dialect.h"

#include <QDateTime>

#include <sql.h>
#include <sqlext.h>

// The driver manager's handles and calls. Only this folder includes it.

namespace vardel::odbc {

/// Thrown by a call that failed. Database and PassThrough let none out.
struct Failure {
    /// The SQLSTATE; empty when the driver gave no information.
    QString state;
    int nativeError = 0;
    QString message;

    /// What the user is told.
    QString description;
};

/// Owns an environment, connection or statement handle.
class Handle {
public:
    Handle(SQLSMALLINT type, const Handle* parent);
    ~Handle() { SQLFreeHandle(m_type, m_handle); }
    Q_DISABLE_COPY_MOVE(Handle)

    operator SQLHANDLE() const { return m_handle; }

    /// False for SQL_NO_DATA; throws the Failure of a call on this handle that failed.
    bool check(SQLRETURN result) const;

private:
    Failure failure(SQLRETURN result) const;

    SQLSMALLINT m_type;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
};

/// An open connection. It commits each statement by itself until useTransactions() is called.
class Connection {
public:
    explicit Connection(const QString& connectionString);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    const Dialect& dialect() const { return *m_dialect; }

    Handle newStatement() const { return Handle{SQL_HANDLE_STMT, &m_handle}; }
    void prepare(const Handle& statement, const QString& text) const;
    void execute(const Handle& statement, const QString& text) const;

    /// From now on work is read committed, lasts only when committed, and waits only briefly for a lock.
    void useTransactions();
    /// Call it before each statement that writes.
    void beginWriting();
    void commit();
    void rollBack();
    /// For when the connection is given up anyway, whose end undoes the work just as well.
    void rollBackQuietly() noexcept;

private:
    QString dbmsName() const;

    Handle m_environment{SQL_HANDLE_ENV, nullptr};
    Handle m_handle{SQL_HANDLE_DBC, &m_environment};
    const Dialect* m_dialect = nullptr;
    /// A transaction begun by the dialect's own statement is open.
    bool m_writing = false;
};

/// An integer where ODBC takes it in the place of a pointer.
inline SQLPOINTER attribute(SQLULEN value)
{
    return reinterpret_cast<SQLPOINTER>(value); // NOLINT(performance-no-int-to-ptr)
}

/// The database holds the empty date as 1753-01-01, the first day that it can hold. An earlier day is
/// sent as that one too, which no comparison with a stored date can tell from it.
SQL_TIMESTAMP_STRUCT toTimestamp(QDate date, QTime time = {0, 0});
QDate dateOf(const SQL_TIMESTAMP_STRUCT& stamp);
QDateTime dateTimeOf(const SQL_TIMESTAMP_STRUCT& stamp);

} // namespace vardel::odbc
