#pragma once

#include "shell/all_screens.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/screen_driver.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace vardel::test {

struct ConsoleParts {
    explicit ConsoleParts(Engine engine);

    Sandbox sandbox;
    TestDatabase database;
    QDateTime now = QDateTime::currentDateTime();
    AllScreens screens;
    App& app = screens.app();
};

/// The program's screens on a database with the sample rows, at the workstation GERENCIA, where the
/// supervisor works. The test is the user; `database` shows only what has been committed.
class Console : public testing::Test, public ConsoleParts, public ScreenDriver {
protected:
    explicit Console(Engine engine = Engine::Sqlite);

    /// Makes another user the one who works here.
    void logOn(int user);
};

/// For what depends on row locks or on a second workstation.
class ConsoleOnPostgres : public Console {
protected:
    ConsoleOnPostgres() : Console(Engine::Postgres) {}

    /// Another workstation locks the rows of a table that meet the condition. False when it cannot.
    bool otherLocks(const QString& table, const QString& condition);
    void otherCommits() { m_other.commit(); }
    /// Another workstation writes, and does not commit yet.
    void otherWrites(const QString& statement);
    /// Whether the program holds no lock on the table's rows.
    bool isFree(const QString& table);
    /// Whether the program holds a lock on a row that meets the condition.
    bool isLocked(const QString& table, const QString& condition);

private:
    Database m_other{database.connectionString()};
};

class ConsoleOnBothEngines : public testing::WithParamInterface<Engine>, public Console {
protected:
    ConsoleOnBothEngines() : Console(GetParam()) {}
};

/// A list of texts, for comparing with rows and lines.
template <typename... Texts>
QStringList list(Texts... texts)
{
    return {QString{texts}...};
}

} // namespace vardel::test
