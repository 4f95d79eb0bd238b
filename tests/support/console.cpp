/*
 * Sets up the console under test and plays a second workstation through m_other, whose transaction
 * stays open from otherLocks or otherWrites until otherCommits.
 */
#include "support/console.h"

#include "shell/main_program.h"

namespace vardel::test {

// The program asks for the time through the lambda, so a test that sets `now` moves its clock.
ConsoleParts::ConsoleParts(Engine engine)
    : database(engine),
      screens(database.db(), {.workstation = "GERENCIA", .user = "sgonzalez"}, [this] { return now; })
{
}

Console::Console(Engine engine) : ConsoleParts(engine)
{
    logOn(1);
    act([] { setUpMainWindow(MainWindow::current(), 1024); });
}

void Console::logOn(int user)
{
    database.run(QString("UPDATE LOGIN SET WkstUsua = %1 WHERE LogiWkSt = 'GERENCIA'").arg(user));
}

bool ConsoleOnPostgres::otherLocks(const QString& table, const QString& condition)
{
    const QString text = QString("SELECT 1 FROM [%1] WITH (UPDLOCK) WHERE %2 ").arg(table, condition);
    // The connection keeps its statements by name, and a name stands for one text.
    Statement lockedRead{m_other, {text, text, {}, {{"one", SqlType::Int}}}};
    // Only Locked counts as a refusal; any other status gives true.
    return lockedRead.open({}, LockAction::Off) != DbStatus::Locked;
}

void ConsoleOnPostgres::otherWrites(const QString& statement)
{
    ASSERT_EQ(m_other.execute({statement, statement, {}}, {}, LockAction::Off), DbStatus::Done)
        << statement.toStdString();
}

bool ConsoleOnPostgres::isFree(const QString& table)
{
    return !isLocked(table, "1 = 1");
}

bool ConsoleOnPostgres::isLocked(const QString& table, const QString& condition)
{
    // Finds out by trying to take the lock; the commit then lets it go, along with whatever
    // otherWrites had pending.
    const bool free = otherLocks(table, condition);
    otherCommits();
    return !free;
}

} // namespace vardel::test
