/*
 * Makes a throwaway database for a test and points ODBC at it through an odbc.ini in the test's
 * own folder. SQLite and OwnPostgres databases are made there by scripts/database, while Postgres
 * ones are copied from a template on a shared server. The program's connection and the observer's
 * are separate and opened at first use; both are closed before the server is started again or the
 * database dropped. Failures go through require, which throws.
 */
#include "support/test_database.h"

#include "platform/values/text.h"
#include "support/tools.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <stdexcept>

namespace vardel::test {
namespace {

// Read before any test moves TMPDIR into a folder that ends with that test.
const QString temporaryRoot = QDir::tempPath();

void require(bool holds, const QString& problem)
{
    if (!holds)
        throw std::runtime_error(problem.toStdString());
}

// Each inner quote ends the quoted part, adds an escaped quote and opens a new part, so a'b
// becomes 'a'\''b'.
QString shellWord(QString text)
{
    return u'\'' + text.replace("'", R"('\'')") + u'\'';
}

QString dataSourceSettings(const QString& folder)
{
    QFile file{folder + "/odbc.ini"};
    require(file.open(QIODevice::ReadOnly), "Cannot read " + file.fileName());
    // Keeps what lies between the first ']' and the next '[', so "[a] X [b] Y" gives " X ". The
    // line breaks around the settings stay, so they can be set between new section headings as
    // they are.
    return QString::fromUtf8(file.readAll()).section(u']', 1).section(u'[', 0, 0);
}

Value plain(const Value& value)
{
    if (value.type() == ValueType::Text)
        return trimRight(value.text());
    if (value.type() == ValueType::DateTime && value.dateTime().time().msecsSinceStartOfDay() == 0)
        return value.dateTime().date();
    return value;
}

} // namespace

/// A temporary folder for scripts/database. A shell stops its server and removes it when our end of a pipe
/// closes, so that nothing is left behind even by a test that crashes.
class DatabaseFolder {
public:
    DatabaseFolder()
    {
        QTemporaryDir folder{temporaryRoot + "/vardel-db-XXXXXX"};
        require(folder.isValid(), folder.errorString());
        // The local QTemporaryDir ends with this constructor and would take the folder with it.
        // The shell below removes it instead.
        folder.setAutoRemove(false);
        m_path = folder.path();
        // The shell blocks in read until the pipe's writing end closes, and ignores an interrupt
        // from the terminal so that it outlives the tests. It calls the stop action only where a
        // postgres folder exists.
        const QString cleanUp =
            QString(
                "exec >/dev/null 2>&1; trap '' INT; read _; [ ! -d %2/postgres ] || %1 stop %2; rm -rf %2")
                .arg(shellWord(script()), shellWord(m_path));
        // The "e" closes the writing end in programs started later. A server that inherited it
        // would hold the pipe open, and read would not end.
        m_cleaner = popen(qUtf8Printable(cleanUp), "we");
        require(m_cleaner, "Cannot start a shell");
    }
    // pclose also waits for the shell, so its clean-up has ended when this returns.
    ~DatabaseFolder() { pclose(m_cleaner); }
    Q_DISABLE_COPY_MOVE(DatabaseFolder)

    const QString& path() const { return m_path; }

    void run(const QString& action, const QStringList& options = {}) const
    {
        const ToolResult result = runTool(script(), QStringList{action, m_path} + options);
        require(result.status == 0, "scripts/database failed: " + result.errors);
    }

private:
    static QString script() { return sourcePath("scripts/database"); }

    QString m_path;
    std::FILE* m_cleaner = nullptr;
};

namespace {

QString sharedServerFolder()
{
    if (qEnvironmentVariableIsSet("VARDEL_TEST_SERVER"))
        return qEnvironmentVariable("VARDEL_TEST_SERVER");
    // Made once, at the first call. The static is destroyed at a normal exit, which stops the
    // server.
    static const auto ours = [] {
        auto folder = std::make_unique<DatabaseFolder>();
        folder->run("postgres", {"--scratch"});
        return folder;
    }();
    return ours->path();
}

/// Runs a statement on the shared server, outside the tests' databases. Gives the error text, if any.
QString administer(const QString& sql)
{
    // The connection goes to the database postgres because PostgreSQL can neither drop the
    // database one is connected to nor copy a template that others are using.
    PassThrough server;
    if (server.connect("Driver=PostgreSQL Unicode;Port=5432;Username=vardel;Database=postgres;CommLog=0;"
                       "Servername=" +
                       sharedServerFolder() + "/postgres") > 0)
        server.execute(sql);
    return server.errorText();
}

} // namespace

std::ostream& operator<<(std::ostream& out, Engine engine)
{
    return out << (engine == Engine::Sqlite ? "SQLite" : "PostgreSQL");
}

// The name is a prefix and 16 lower-case hexadecimal digits, so it needs no quotes in SQL and
// keeps apart the databases of processes that share a server.
TestDatabase::TestDatabase(Engine engine, Rows rows)
    : m_engine(engine),
      m_name("test_" + QUuid::createUuid().toString(QUuid::Id128).left(16)),
      m_folder(std::make_unique<DatabaseFolder>())
{
    QString settings;
    if (engine == Engine::Postgres) {
        const QString problem = administer(QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY")
                                               .arg(m_name, rows == Rows::None ? "vardel_tables" : "vardel"));
        require(problem.isEmpty(), problem);
        settings =
            dataSourceSettings(sharedServerFolder()).replace("Database = vardel", "Database = " + m_name);
    } else {
        m_folder->run(engine == Engine::Sqlite ? "sqlite" : "postgres",
                      rows == Rows::None ? QStringList{"--empty"} : QStringList{});
        settings = dataSourceSettings(m_folder->path());
    }

    QFile file{odbcIni()};
    require(file.open(QIODevice::WriteOnly), "Cannot write " + file.fileName());
    // This arg fills all places in one pass, so a percent sign within the settings is left alone.
    file.write(QString("[%1]%2[zerader2]%2[rozavev]%2").arg(m_name, settings).toUtf8());
    qputenv("ODBCINI", odbcIni().toLocal8Bit());
    qunsetenv("VARDEL_DATA_SOURCE"); // It may name a real database.
}

TestDatabase::~TestDatabase()
{
    // Our own connections close first; FORCE then ends any session that is still open on the
    // database, which would otherwise block the drop.
    m_db.reset();
    m_observer.reset();
    if (m_engine == Engine::Postgres)
        administer("DROP DATABASE " + m_name + " WITH (FORCE)");
    if (m_previousOdbcIni.isEmpty())
        qunsetenv("ODBCINI");
    else
        qputenv("ODBCINI", m_previousOdbcIni);
}

Database& TestDatabase::db()
{
    if (!m_db)
        m_db = std::make_unique<Database>(connectionString());
    return *m_db;
}

QString TestDatabase::connectionString() const
{
    return "DSN=" + m_name;
}

QString TestDatabase::odbcIni() const
{
    return m_folder->path() + "/odbc.ini";
}

void TestDatabase::run(const QString& sql)
{
    if (!m_observer) {
        m_observer = std::make_unique<PassThrough>();
        const int code = m_observer->connect(connectionString() + ";Timeout=5000");
        require(code > 0, m_observer->errorText());
    }
    const int code = m_observer->execute(sql);
    require(code > 0, sql + ": " + m_observer->errorText());
}

std::vector<Row> TestDatabase::query(const QString& sql)
{
    run(sql);
    std::vector<Row> rows;
    for (const Row& row : m_observer->result().value().rows) {
        std::vector<Value> values;
        for (const Value& value : row.values())
            values.push_back(plain(value));
        rows.emplace_back(row.names(), std::move(values));
    }
    return rows;
}

QStringList TestDatabase::lines(const QString& sql)
{
    QStringList lines;
    for (const Row& row : query(sql)) {
        QStringList texts;
        for (const Value& value : row.values())
            texts << (value.type() == ValueType::Number ? value.number().toString() : value.toString());
        lines << texts.join(u'|');
    }
    return lines;
}

Value TestDatabase::value(const QString& sql)
{
    const std::vector<Row> rows = query(sql);
    // No row at all is refused just as two are.
    require(rows.size() == 1, sql + QString(": %1 rows").arg(rows.size()));
    return rows.front().values().front();
}

void TestDatabase::stopServer()
{
    m_folder->run("stop");
}

void TestDatabase::startServer()
{
    // Connections to the stopped server are of no more use. The next db() or run() opens a new
    // one.
    m_db.reset();
    m_observer.reset();
    m_folder->run("postgres");
}

QString sqlDate(QDate date)
{
    // A null date becomes '1753-01-01 00:00:00.000'.
    return u'\'' + (date.isNull() ? "1753-01-01" : date.toString(Qt::ISODate)) + " 00:00:00.000'";
}

} // namespace vardel::test

/// PostgreSQL's driver leaks the result of a statement that the server could not parse.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer calls this function by its name. The pattern covers every leak with the
    // driver's library in its call stack, not just the one described.
    return "leak:psqlodbcw.so";
}
