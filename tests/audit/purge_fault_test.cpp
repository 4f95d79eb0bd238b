/*
 * Interrupts purges of the audit trail and counts where each row ended up. The fixture fills the
 * table and runs the purge here or in a child process, and whereabouts() matches table and file by
 * the text of the rows. The rule throughout is that no row is lost. A row may be in both places
 * only when a kill falls between the writing of its batch and the commit, and the next purge then
 * writes it again.
 */
#include "audit/purge.h"

#include "support/audit_trail.h"
#include "support/file_size_limit.h"
#include "support/no_screens.h"
#include "support/on_both_engines.h"
#include "support/sandbox.h"

#include <QDir>
#include <QSet>

#include <array>
#include <csignal>
#include <map>
#include <optional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vardel::test {
namespace {

// Well over one batch, so that a fault can also fall in the second.
constexpr int rows = 3200;
// In bytes, with the carriage return and the line feed.
constexpr int lineLength = 126;
constexpr int firstBatch = 999;
const QByteArray header = "Fecha\tHora\tUsuario\tPuesto\tTexto\r\n";

/// Where the rows of the trail ended up.
struct Whereabouts {
    int lost = 0;
    // Written, but with its delete not committed.
    int inTableAndFile = 0;
    int writtenTwice = 0;
};

class PurgeUnderFaults : public testing::Test {
protected:
    explicit PurgeUnderFaults(Engine engine = Engine::Postgres) : database(engine)
    {
        fillAuditTrail(database, rows);
    }

    void purge(Database& db)
    {
        App app{db, screens};
        // The date lies beyond every row's, so the whole trail is to go.
        pdelaudi(app, {2100, 1, 1});
    }

    /// Starts `purge` in a process of its own, on a connection of its own.
    template <typename Purge>
    pid_t startInAChild(Purge&& purge)
    {
        // The child must leave through _exit(), which skips the destructors and exit handlers of
        // what it inherited, such as the parent's database and sandbox. It ends with 0 if all went
        // well, 1 after an exception and 2 if a message was shown.
        const pid_t child = fork();
        if (child == 0) {
            try {
                // Two processes cannot share one connection, as their traffic would mix.
                Database db{database.connectionString()};
                purge(db);
            } catch (...) {
                _exit(1);
            }
            _exit(shown.boxes.empty() ? 0 : 2);
        }
        return child;
    }

    static int endOf(pid_t child)
    {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    int rowsLeft() { return database.value("SELECT count(*) FROM AUDITO").integer(); }

    Whereabouts whereabouts(const QStringList& files = {"AUDITO.TXT"})
    {
        std::map<QString, int> lines;
        for (const QString& file : files) {
            for (const QByteArray& line : readFile(file).split('\n')) {
                // Splitting took the line feed away, so a whole line has 125 bytes here. The
                // header and a line cut short by a kill differ in length and do not count.
                if (line.size() == lineLength - 1 && line.endsWith('\r'))
                    ++lines[QString::fromLatin1(line.split('\t').last()).trimmed()];
            }
        }
        const QStringList inTable = database.lines("SELECT AudiTexto FROM AUDITO");
        const QSet<QString> kept{inTable.begin(), inTable.end()};
        Whereabouts found;
        for (int row = 0; row < rows; ++row) {
            const QString text = QString("Operación %1").arg(row);
            const int written = lines.contains(text) ? lines[text] : 0;
            // Each comparison adds 0 or 1. A row written once and still in the table counts only
            // in inTableAndFile; one in neither place counts as lost.
            found.lost += written == 0 && !kept.contains(text);
            found.inTableAndFile += written > 0 && kept.contains(text);
            found.writtenTwice += written > 1;
        }
        return found;
    }

    /// A second purge finishes the work, and writes again only the rows that were in both places.
    void expectASecondPurgeToFinish()
    {
        const Whereabouts before = whereabouts();
        purge(database.db());
        EXPECT_EQ(rowsLeft(), 0);
        const Whereabouts after = whereabouts();
        EXPECT_EQ(after.lost, 0);
        // If 999 rows were in both places, 999 are now written twice; if none were, none are.
        EXPECT_EQ(after.writtenTwice, before.inTableAndFile);
    }

    RecordedMessages shown;
    TestDatabase database;
    Sandbox sandbox;
    NoScreens screens;
};

TEST_F(PurgeUnderFaults, KilledAtEveryStepOfABatch)
{
    // The window is offered a repaint as each row is read, after each delete, and once the batch's lines
    // are on the disk; the first batch's are the first 1999. A kill without a delay comes at once, one
    // with a delay from another thread, a little after.
    struct Kill {
        const char* moment;
        // Counted from 1: 999 reads and 999 deletes make 1998, the lines on the disk 1999, and
        // 2000 is already the second batch's first read.
        int repaint;
        std::optional<std::chrono::microseconds> delay;
        // With -1 the count depends on where the delay ends, and only the limit of one batch is
        // checked.
        int inTableAndFile;
    };
    // The fixed seed gives the same delays, all under 3 milliseconds, in each run.
    std::mt19937 random{7};
    const auto someMicroseconds = [&] { return std::chrono::microseconds{random() % 3000}; };
    const Kill kills[] = {
        {"among the first batch's reads", 500, std::nullopt, 0},
        {"among its deletes", 1500, std::nullopt, 0},
        {"after its deletes", 1998, std::nullopt, 0},
        {"after its lines reached the disk", 1999, std::nullopt, firstBatch},
        {"after its commit", 2000, std::nullopt, 0},
        {"while its lines are written", 1998, someMicroseconds(), -1},
        {"while it commits", 1999, someMicroseconds(), -1},
        {"in the second batch", 2500, someMicroseconds(), -1},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.moment);
        // The second purge of the round before emptied the table and left its file behind.
        fillAuditTrail(database, rows);
        QFile::remove("AUDITO.TXT");
        const pid_t child = startInAChild([&](Database& db) {
            int repaints = 0;
            // Set in the child's copy of the fixture only, so the parent's second purge runs
            // undisturbed.
            shown.whileWaiting = [&] {
                if (++repaints != kill.repaint)
                    return;
                if (!kill.delay) {
                    ::kill(getpid(), SIGKILL);
                    return;
                }
                // Detached, so that the purge goes on while the delay runs.
                std::thread{[delay = *kill.delay] {
                    std::this_thread::sleep_for(delay);
                    ::kill(getpid(), SIGKILL);
                }}.detach();
            };
            purge(db);
        });
        // A child that finished before its kill would have ended normally and proved nothing.
        ASSERT_TRUE(WIFSIGNALED(endOf(child)));

        const Whereabouts found = whereabouts();
        EXPECT_EQ(found.lost, 0);
        if (kill.inTableAndFile >= 0) {
            EXPECT_EQ(found.inTableAndFile, kill.inTableAndFile);
        }
        EXPECT_LE(found.inTableAndFile, firstBatch);
        EXPECT_EQ(found.writtenTwice, 0);
        expectASecondPurgeToFinish();
    }
}

TEST_F(PurgeUnderFaults, TwoPurgesAtOnceWriteEachRowOnce)
{
    // Each child waits to read one byte from this pipe, so the two bytes written below let both
    // start at almost the same time.
    std::array<int, 2> start{};
    ASSERT_EQ(pipe(start.data()), 0);
    const QStringList folders{sandbox.path("a"), sandbox.path("b")};
    std::vector<pid_t> children;
    for (const QString& folder : folders) {
        QDir{}.mkpath(folder);
        children.push_back(startInAChild([&](Database& db) {
            // The working directory belongs to the process, so each child writes an AUDITO.TXT of
            // its own.
            QDir::setCurrent(folder);
            char go = 0;
            if (read(start[0], &go, 1) == 1)
                purge(db);
        }));
    }
    // Both are connected and waiting by now, or they soon will be.
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    ASSERT_EQ(write(start[1], "gg", 2), 2);
    for (const pid_t child : children) {
        const int status = endOf(child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    close(start[0]);
    close(start[1]);

    EXPECT_EQ(rowsLeft(), 0);
    const Whereabouts found = whereabouts({folders[0] + "/AUDITO.TXT", folders[1] + "/AUDITO.TXT"});
    EXPECT_EQ(found.lost, 0);
    // Lines are added up over both files, so a row that each child wrote once would show here.
    EXPECT_EQ(found.writtenTwice, 0);
    // Both took part.
    for (const QString& folder : folders)
        EXPECT_GE(readFile(folder + "/AUDITO.TXT").size(), header.size() + firstBatch * lineLength);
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
        // 189000 bytes hold the header's 33, the first batch's 125874 and 500 lines more, so the
        // writing breaks off within the second batch's 501st line.
        const FileSizeLimit withinALineOfTheSecondBatch{1500 * lineLength};
        purge(db);
    }
    // Had the failed purge left deletes pending, this would make them final and the counts below
    // would show it.
    db.commit();

    ASSERT_EQ(shown.boxes.size(), 2);
    EXPECT_TRUE(shown.boxes[1].text.startsWith(
        "No se puede escribir el archivo AUDITO.TXT: El archivo es demasiado grande.\n"));
    // The second batch's lines were taken back, and its rows stayed.
    const QByteArray written = readFile("AUDITO.TXT");
    EXPECT_TRUE(written.startsWith(header + "01/01/20\t"));
    // There is room for just one header, so the piece written under the first limit is gone too.
    EXPECT_EQ(written.size(), header.size() + firstBatch * lineLength);
    EXPECT_EQ(rowsLeft(), rows - firstBatch);
    const Whereabouts found = whereabouts();
    EXPECT_EQ(found.lost, 0);
    EXPECT_EQ(found.inTableAndFile, 0);
    expectASecondPurgeToFinish();
}

class PurgeOnItsOwnServer : public PurgeUnderFaults {
protected:
    PurgeOnItsOwnServer() : PurgeUnderFaults(Engine::OwnPostgres) {}
};

TEST_F(PurgeOnItsOwnServer, TheServerIsStoppedMidway)
{
    // The count runs on into the purge at the end, already past 3500, so the server is stopped
    // only once.
    int repaints = 0;
    shown.whileWaiting = [&] {
        if (++repaints == 3500) // Among the deletes of the second batch.
            database.stopServer();
    };
    EXPECT_THROW(purge(database.db()), ProgramEnd);
    ASSERT_EQ(shown.boxes.size(), 1);
    EXPECT_TRUE(shown.boxes[0].text.endsWith(" Aborting."));

    database.startServer();
    // The deletes of the second batch were not committed, so the server drops them and 3200 - 999
    // = 2201 rows remain.
    EXPECT_EQ(rowsLeft(), rows - firstBatch);
    const Whereabouts found = whereabouts();
    EXPECT_EQ(found.lost, 0);
    // A batch's lines are written after its deletes, so the second batch had none in the file yet.
    EXPECT_EQ(found.inTableAndFile, 0);
    expectASecondPurgeToFinish();
}

} // namespace
} // namespace vardel::test
