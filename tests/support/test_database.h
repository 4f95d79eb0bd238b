#pragma once

#include "platform/data/database.h"
#include "platform/data/pass_through.h"

#include <ostream>

namespace vardel::test {

enum class Engine {
    Sqlite,
    Postgres,
    /// On a server of its own, which waits for the disk and may be stopped. Takes some seconds to make.
    OwnPostgres,
};
enum class Rows { Sample, None };

std::ostream& operator<<(std::ostream& out, Engine engine);

class DatabaseFolder;

/// A fresh database with every table. While it lives, ODBCINI gives it both of the program's data source
/// names, in this process and in its children. Whatever goes wrong is thrown as a std::runtime_error.
///
/// PostgreSQL databases are copies on one server: that of scripts/test, or else one that this process
/// starts at first need and that ends with it.
class TestDatabase {
public:
    explicit TestDatabase(Engine engine = Engine::Sqlite, Rows rows = Rows::Sample);
    ~TestDatabase();
    Q_DISABLE_COPY_MOVE(TestDatabase)

    Engine engine() const { return m_engine; }
    /// The program's connection, opened at first use.
    Database& db();
    /// A third name, of this database alone. Prefer it in this process: the driver manager remembers for
    /// some seconds what a name meant in an earlier test.
    const QString& dataSource() const { return m_name; }
    /// For another workstation's connection: Database other{connectionString()}.
    QString connectionString() const;
    QString odbcIni() const;

    // These use a connection of their own, so they see only what is committed, and commit at once. Names
    // are written without brackets. On SQLite they cannot write while the program has written uncommitted.

    void run(const QString& sql);
    /// Texts come without their trailing blanks, and a moment at midnight as a date.
    std::vector<Row> query(const QString& sql);
    /// Each row's values as the user reads them, with a decimal point, joined by "|": {"1|CASA CENTRAL"}.
    QStringList lines(const QString& sql);
    /// The first value of the only row.
    Value value(const QString& sql);

    // Only for Engine::OwnPostgres. Starting gives the program a new connection.
    void stopServer();
    void startServer();

private:
    Engine m_engine;
    QString m_name;
    std::unique_ptr<DatabaseFolder> m_folder;
    QByteArray m_previousOdbcIni = qgetenv("ODBCINI");
    std::unique_ptr<PassThrough> m_observer;
    std::unique_ptr<Database> m_db;
};

/// A date as both engines take it in ad hoc SQL, quotes included.
QString sqlDate(QDate date);

} // namespace vardel::test
