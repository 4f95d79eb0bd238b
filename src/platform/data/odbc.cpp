/*
 * Wraps ODBC handles and connections, and converts dates to and from ODBC's timestamps. Return
 * codes that matter pass through Handle::check(), which throws a Failure filled from the driver's
 * diagnostics. A connection picks its dialect while it is constructed, and the dialect then
 * decides how texts are sent and how transactions begin and end. useTransactions() has to follow
 * construction before any work that must be undone as a whole.
 */
#include "platform/data/odbc.h"

#include "platform/data/column.h"

#include <array>
#include <utility>

namespace vardel::odbc {
namespace {

// QString's buffer is passed to ODBC by a plain cast, which holds only while both use 16-bit
// units.
static_assert(sizeof(SQLWCHAR) == sizeof(QChar));

/// Long enough to outlast another program's passing lock, short enough to repaint between two tries.
constexpr int lockTimeoutMilliseconds = 200;
constexpr int nanosecondsPerMillisecond = 1'000'000;

// ODBC declares the texts that it only reads without const.
SQLWCHAR* wide(const QString& text)
{
    return const_cast<SQLWCHAR*>(text.utf16());
}

// The pointer is borrowed. A temporary passed here lasts until the end of the full expression,
// which covers the ODBC call.
SQLCHAR* narrow(const QByteArray& text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.constData()));
}

} // namespace

Handle::Handle(SQLSMALLINT type, const Handle* parent) : m_type(type)
{
    if (parent) {
        parent->check(SQLAllocHandle(type, *parent, &m_handle));
        return;
    }
    // Without a parent this is the environment handle, and nothing exists yet to ask for
    // diagnostics. The ODBC version must be set before a connection is allocated from it.
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, SQL_NULL_HANDLE, &m_handle)))
        throw Failure{.description = QString("Invalid connection handle. (%1)").arg(-1, 10)};
    SQLSetEnvAttr(m_handle, SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0);
}

// False means no data, which is an outcome and not a failure. Success with information counts as
// success.
bool Handle::check(SQLRETURN result) const
{
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        throw failure(result);
    return result != SQL_NO_DATA;
}

// Reads only the first diagnostic record. Native error 208 is padded to five places, as in "Error:
// 208.". When there is no record, the return code serves as the message, and the state stays
// empty.
Failure Handle::failure(SQLRETURN result) const
{
    std::array<char16_t, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<char16_t, 2 * SQL_MAX_MESSAGE_LENGTH> message{};
    SQLINTEGER nativeError = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRecW(m_type, m_handle, 1, reinterpret_cast<SQLWCHAR*>(state.data()),
                                      &nativeError, reinterpret_cast<SQLWCHAR*>(message.data()),
                                      message.size() - 1, &length))) {
        const QString code = QString::number(result);
        return {.message = code,
                .description = "An error has ocurred. There is no information to display.(" + code + ")"};
    }
    const QString text = QString::fromUtf16(message.data()).trimmed();
    return {QString::fromUtf16(state.data()), nativeError, text,
            QString("Error:%1. The text for the message is: \"%2\"").arg(nativeError, 5).arg(text)};
}

Connection::Connection(const QString& connectionString)
{
    m_handle.check(SQLDriverConnectW(m_handle, nullptr, wide(connectionString), SQL_NTS, nullptr, 0, nullptr,
                                     SQL_DRIVER_COMPLETE_REQUIRED));
    try {
        m_dialect = &Dialect::of(dbmsName());
    } catch (Failure& failure) {
        // The destructor does not run when a constructor throws, and ODBC refuses to free a handle
        // that is still connected.
        SQLDisconnect(m_handle);
        failure.description = QString("Could not get DBMS information.(%1 %2 %3)")
                                  .arg(failure.message, failure.state, QString::number(failure.nativeError));
        throw;
    }
}

Connection::~Connection()
{
    // ODBC refuses to disconnect while a transaction is open, so it is ended first.
    rollBackQuietly();
    SQLDisconnect(m_handle);
}

QString Connection::dbmsName() const
{
    std::array<char, 128> name{};
    m_handle.check(SQLGetInfo(m_handle, SQL_DBMS_NAME, name.data(), name.size() - 1, nullptr));
    return name.data();
}

void Connection::prepare(const Handle& statement, const QString& text) const
{
    statement.check(m_dialect->narrowCalls ? SQLPrepare(statement, narrow(text.toUtf8()), SQL_NTS)
                                           : SQLPrepareW(statement, wide(text), SQL_NTS));
}

void Connection::execute(const Handle& statement, const QString& text) const
{
    statement.check(m_dialect->narrowCalls ? SQLExecDirect(statement, narrow(text.toUtf8()), SQL_NTS)
                                           : SQLExecDirectW(statement, wide(text), SQL_NTS));
}

void Connection::useTransactions()
{
    // Sent while the connection still commits by itself: PostgreSQL would undo a SET made inside a
    // transaction that is rolled back.
    if (m_dialect->sessionSetUp)
        execute(newStatement(), QString{m_dialect->sessionSetUp}.arg(lockTimeoutMilliseconds));
    // Autocommit stays on here, so reads hold no transaction open between statements.
    if (m_dialect->beginWriting)
        return;
    m_handle.check(
        SQLSetConnectAttrW(m_handle, SQL_ATTR_TXN_ISOLATION, attribute(SQL_TXN_READ_COMMITTED), 0));
    m_handle.check(SQLSetConnectAttrW(m_handle, SQL_ATTR_AUTOCOMMIT, attribute(SQL_AUTOCOMMIT_OFF), 0));
}

void Connection::beginWriting()
{
    if (!m_dialect->beginWriting || m_writing)
        return;
    execute(newStatement(), m_dialect->beginWriting);
    // Set only after success, so that a BEGIN refused by a lock can be tried again.
    m_writing = true;
}

void Connection::commit()
{
    // A transaction begun by a statement must be ended by one, since SQLEndTran has no effect
    // under autocommit. The flag falls only after success, so a failed COMMIT can still be rolled
    // back.
    if (m_writing)
        execute(newStatement(), "COMMIT");
    else
        m_handle.check(SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_COMMIT));
    m_writing = false;
}

void Connection::rollBack()
{
    // The flag falls before the call, so a ROLLBACK that fails is not sent again by the
    // destructor.
    if (std::exchange(m_writing, false))
        execute(newStatement(), "ROLLBACK");
    else
        m_handle.check(SQLEndTran(SQL_HANDLE_DBC, m_handle, SQL_ROLLBACK));
}

void Connection::rollBackQuietly() noexcept
{
    try {
        rollBack();
    } catch (const Failure&) {
    }
}

SQL_TIMESTAMP_STRUCT toTimestamp(QDate date, QTime time)
{
    // A null QDate compares below every valid one, so it too is stored as 1753-01-01, and the
    // given time is dropped.
    if (date < EmptyDate)
        return toTimestamp(EmptyDate);
    const auto field = [](int value) { return static_cast<SQLUSMALLINT>(value); };
    return {static_cast<SQLSMALLINT>(date.year()),
            field(date.month()),
            field(date.day()),
            field(time.hour()),
            field(time.minute()),
            field(time.second()),
            static_cast<SQLUINTEGER>(time.msec() * nanosecondsPerMillisecond)};
}

QDate dateOf(const SQL_TIMESTAMP_STRUCT& stamp)
{
    const QDate date{stamp.year, stamp.month, stamp.day};
    // The comparison is strict, so 1753-01-01 reads back as the null date and 1753-01-02 is the
    // first real one.
    return date > EmptyDate ? date : QDate{};
}

QDateTime dateTimeOf(const SQL_TIMESTAMP_STRUCT& stamp)
{
    const QDate date = dateOf(stamp);
    if (date.isNull())
        return {};
    // Digits below a millisecond are cut off: a fraction of 123,456,700 gives 123.
    const QTime time{stamp.hour, stamp.minute, stamp.second,
                     static_cast<int>(stamp.fraction / nanosecondsPerMillisecond)};
    const QDateTime local{date, time};
    // An hour that the local clock skipped must still be written back as it was read.
    return local.isValid() && local.time() == time ? local : QDateTime{date, time, Qt::UTC};
}

} // namespace vardel::odbc
