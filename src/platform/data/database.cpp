#include "platform/data/database.h"

#include "platform/data/odbc.h"
#include "platform/host/messages.h"
#include "platform/values/error.h"

#include <chrono>
#include <thread>
#include <utility>

namespace vardel {
namespace {

constexpr int fatalExitStatus = 1;
/// The server has waited already; this is for an engine that answers "locked" at once.
constexpr std::chrono::milliseconds pauseBetweenTries{10};

} // namespace

Database::Database(const QString& connectionString)
{
    try {
        m_connection = std::make_unique<odbc::Connection>(connectionString);
        m_connection->useTransactions();
    } catch (const odbc::Failure& failure) {
        abort(failure);
    }
}

Database::~Database() = default;

Statement& Database::statement(const StatementDefinition& definition)
{
    Statement& kept = m_statements.try_emplace(definition.name, *this, definition).first->second;
    if (kept.definition().text != definition.text)
        throw Error(QString("Hay dos sentencias distintas con el nombre %1.").arg(definition.name));
    return kept;
}

std::optional<Row> Database::first(const StatementDefinition& definition, const Parameters& parameters,
                                   LockAction lockAction)
{
    return statement(definition).first(parameters, lockAction);
}

DbStatus Database::execute(const StatementDefinition& definition, const Parameters& parameters,
                           LockAction lockAction)
{
    return statement(definition).execute(parameters, lockAction);
}

void Database::commit()
{
    freeConnection();
    try {
        m_connection->commit();
    } catch (const odbc::Failure& failure) {
        abort(failure);
    }
    // A watcher may end its own watch, or begin another, while the others run.
    for (auto watcher = m_commitWatchers.begin(); watcher != m_commitWatchers.end();) {
        const int id = watcher->first;
        const std::function<void()> run = watcher->second;
        run();
        watcher = m_commitWatchers.upper_bound(id);
    }
}

CommitWatch Database::watchCommits(std::function<void()> watcher)
{
    m_commitWatchers.emplace(++m_lastWatch, std::move(watcher));
    return CommitWatch{*this, m_lastWatch};
}

CommitWatch::~CommitWatch()
{
    if (m_database)
        m_database->m_commitWatchers.erase(m_id);
}

CommitWatch::CommitWatch(CommitWatch&& other) noexcept
    : m_database(std::exchange(other.m_database, nullptr)), m_id(other.m_id)
{
}

CommitWatch& CommitWatch::operator=(CommitWatch&& other) noexcept
{
    if (this != &other) {
        if (m_database)
            m_database->m_commitWatchers.erase(m_id);
        m_database = std::exchange(other.m_database, nullptr);
        m_id = other.m_id;
    }
    return *this;
}

void Database::rollBack()
{
    // The writes are undone even when the open result has to be given up.
    std::optional<Error> lost;
    try {
        freeConnection();
    } catch (const Error& error) {
        lost = error;
    }
    try {
        m_connection->rollBack();
    } catch (const odbc::Failure& failure) {
        abort(failure);
    }
    if (lost)
        throw *lost;
}

DbStatus Database::attempt(LockAction lockAction, const std::function<DbStatus()>& call)
{
    for (;;) {
        freeConnection();
        try {
            return call();
        } catch (const odbc::Failure& failure) {
            const std::optional<DbStatus> status = m_connection->dialect().statusOf(failure);
            if (!status)
                abort(failure);
            if (status == DbStatus::MissingObject)
                messages().warn(failure.message);
            if (status != DbStatus::Locked || lockAction == LockAction::Off)
                return *status;
        }
        messages().keepResponsive();
        std::this_thread::sleep_for(pauseBetweenTries);
    }
}

// SQL Server refuses a second statement while a result is open, and closes that result at a commit.
// The other engines are treated alike, so that they cannot hide a fault.
void Database::freeConnection()
{
    if (m_aborted)
        throw ProgramEnd{fatalExitStatus};
    try {
        if (m_reading)
            m_reading->readRest();
    } catch (const odbc::Failure& failure) {
        abort(failure);
    } catch (const Error& error) {
        // Nothing else can run while it is open, so the result is given up, and says so when it is read.
        m_reading->giveUp(error.message());
        throw;
    }
}

void Database::abort(const odbc::Failure& failure)
{
    m_aborted = true;
    if (m_reading)
        m_reading->close();
    // Before the warning, so that no other workstation waits for someone to read it.
    if (m_connection)
        m_connection->rollBackQuietly();
    messages().warn(failure.description + " Aborting.");
    throw ProgramEnd{fatalExitStatus};
}

} // namespace vardel
