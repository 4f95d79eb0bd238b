#include "audit/purge.h"

#include "support/audit_trail.h"
#include "support/file_size_limit.h"
#include "support/no_screens.h"
#include "support/on_both_engines.h"
#include "support/sandbox.h"

#include <QSet>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vardel::test {
namespace {

constexpr int rows = 3200;
constexpr int lineLength = 126;

class PurgeUnderFaults : public testing::Test {
protected:
    explicit PurgeUnderFaults(Engine engine = Engine::Postgres) : database(engine)
    {
        fillAuditTrail(database, rows);
    }

    void purge(Database& db)
    {
        App app{db, screens};
        pdelaudi(app, {2100, 1, 1});
    }

    int rowsLeft() { return database.value("SELECT count(*) FROM AUDITO").integer(); }

    void expectNoRowLost()
    {
        const QStringList inTable = database.lines("SELECT AudiTexto FROM AUDITO");
        QSet<QString> kept{inTable.begin(), inTable.end()};
        if (QFile::exists("AUDITO.TXT")) {
            for (const QByteArray& line : readFile("AUDITO.TXT").split('\n')) {
                if (line.size() == lineLength - 1 && line.endsWith('\r'))
                    kept << QString::fromLatin1(line.split('\t').last()).trimmed();
            }
        }
        int lost = 0;
        for (int row = 0; row < rows; ++row)
            lost += !kept.contains(QString("Operación %1").arg(row));
        EXPECT_EQ(lost, 0);
    }

    void expectASecondPurgeToFinish()
    {
        purge(database.db());
        EXPECT_EQ(rowsLeft(), 0);
        expectNoRowLost();
    }

    RecordedMessages shown;
    TestDatabase database;
    Sandbox sandbox;
    NoScreens screens;
};

TEST_F(PurgeUnderFaults, KilledAtArbitraryMoments)
{
    std::mt19937 random{7};
    // The window is offered a repaint twice for each row. These fall at the start, around the first batch's
    // write and commit, and in a later batch; the kill comes from another thread, a little after.
    for (const int repaint : {1, 999, 1000, 1500, 1998, 1998, 2500}) {
        const std::chrono::microseconds delay{random() % 3000};
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int repaints = 0;
            shown.whileWaiting = [&] {
                if (++repaints == repaint) {
                    std::thread{[delay] {
                        std::this_thread::sleep_for(delay);
                        kill(getpid(), SIGKILL);
                    }}.detach();
                }
            };
            try {
                Database db{database.connectionString()};
                purge(db);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) || (WEXITSTATUS(status) == 0 && rowsLeft() == 0));
        expectNoRowLost();
    }
    expectASecondPurgeToFinish();
}

TEST_F(PurgeUnderFaults, TheDiskFills)
{
    Database& db = database.db();
    {
        const FileSizeLimit withinTheHeader{10};
        purge(db);
    }
    EXPECT_EQ(rowsLeft(), rows);
    {
        const FileSizeLimit withinALineOfTheSecondBatch{1500 * lineLength};
        purge(db);
    }
    db.commit();

    ASSERT_EQ(shown.boxes.size(), 2);
    EXPECT_TRUE(shown.boxes[1].text.startsWith(
        "No se puede escribir el archivo AUDITO.TXT: El archivo es demasiado grande.\n"));
    EXPECT_TRUE(readFile("AUDITO.TXT").startsWith("Fecha\tHora\tUsuario\tPuesto\tTexto\r\n01/01/20\t"));
    EXPECT_EQ(rowsLeft(), rows - 999);
    expectNoRowLost();
    expectASecondPurgeToFinish();
}

class PurgeOnItsOwnServer : public PurgeUnderFaults {
protected:
    PurgeOnItsOwnServer() : PurgeUnderFaults(Engine::OwnPostgres) {}
};

TEST_F(PurgeOnItsOwnServer, TheServerIsStoppedMidway)
{
    int repaints = 0;
    shown.whileWaiting = [&] {
        if (++repaints == 3500) // Among the deletions of the second batch.
            database.stopServer();
    };
    EXPECT_THROW(purge(database.db()), ProgramEnd);
    ASSERT_EQ(shown.boxes.size(), 1);
    EXPECT_TRUE(shown.boxes[0].text.endsWith(" Aborting."));

    database.startServer();
    EXPECT_EQ(rowsLeft(), rows - 999);
    expectNoRowLost();
    expectASecondPurgeToFinish();
}

} // namespace
} // namespace vardel::test
