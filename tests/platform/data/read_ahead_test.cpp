/*
 * Checks how records that were read before they are wanted are kept, first in the queue alone and
 * then through statements with long results. Records beyond the memory limit go to a file in the
 * private temporary folder, so the tests count this process's open files there to see when a
 * result has spilled and when it has been given back. A statement's remaining rows are put aside
 * when the connection is needed for something else, such as a commit or another statement. When
 * they cannot be kept, the read must fail with an Error, never look finished.
 */
#include "common/columns.h"
#include "platform/data/read_ahead.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "support/audit_trail.h"
#include "support/file_size_limit.h"
#include "support/on_both_engines.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <random>

namespace vardel::test {
namespace {

using namespace col;
using testing::HasSubstr;

/// The files of the private temporary folder that this process holds open, named or not.
int openTemporaryFiles(const QString& folder = privateTempFolder())
{
    int found = 0;
    // A deleted file that is still open appears here as a broken link, which QDir lists only with
    // the System filter.
    for (const QFileInfo& entry : QDir{"/proc/self/fd"}.entryInfoList(QDir::Files | QDir::System))
        found += entry.symLinkTarget().startsWith(folder + u'/');
    return found;
}

TEST(ReadAhead, HandsOutEveryRecordInItsOrderWhereverItWaited)
{
    const Sandbox sandbox;
    constexpr qsizetype recordSize = sizeof(int);
    // Room for five records, so that a single block of seven is already too many.
    ReadAhead kept{recordSize, 5 * recordSize};
    std::deque<int> expected;
    // A fixed seed gives the same sequence in every run.
    std::mt19937 random{3};
    int nextRecord = 0;
    int mismatches = 0;
    bool spilled = false;
    // Pushes of one to seven records and pops of one to six, in a random order, so that records wait in
    // memory, in the file, and in both, and the file runs empty and fills again.
    for (int step = 0; step < 3000; ++step) {
        if (random() % 2 == 0) {
            std::vector<int> block(1 + random() % 7);
            for (int& record : block) {
                record = nextRecord++;
                expected.push_back(record);
            }
            kept.push(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
            // Notes that the file was in use at least once; without that the order would only have
            // been tested in memory.
            spilled = spilled || openTemporaryFiles() == 1;
        }
        // Pops average three a step and pushes two, so the queue often runs empty and has to start
        // again.
        for (auto pops = random() % 7; pops > 0 && !expected.empty(); --pops) {
            ASSERT_FALSE(kept.empty());
            int record = 0;
            // The record is copied out before the queue is touched again, and without relying on
            // the pointer's alignment.
            std::memcpy(&record, kept.pop(), recordSize);
            mismatches += record != expected.front();
            expected.pop_front();
        }
        ASSERT_EQ(kept.empty(), expected.empty());
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(spilled);
    kept.clear();
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(openTemporaryFiles(), 0);
    // Looks for named files too, which could be left behind after being closed.
    EXPECT_TRUE(QDir{privateTempFolder()}.isEmpty());
}

const auto trailInOrder = selectFrom("trail", "AUDITO", {AudiHora, AudiTexto},
                                     "WITH (NOLOCK) ORDER BY [AudiFecha], [AudiHora] ", {}, 100);
const auto lockTrail = selectFrom("lockTrail", "AUDITO", {AudiHora, AudiTexto},
                                  "WITH (UPDLOCK) ORDER BY [AudiFecha], [AudiHora] ", {}, 100);
const auto renameUser = updateOf("rename", "USUARI", {UsuaNom}, {UsuaCod});
const auto userName =
    selectFrom("name", "USUARI", {UsuaNom}, "WITH (NOLOCK) WHERE [UsuaCod] = ? ", {UsuaCod});

/// Audit rows whose read takes more room than the memory kept for a result.
constexpr int longTrail = 30'000;

class LongResults : public OnBothEngines {
protected:
    LongResults() { fillAuditTrail(database, longTrail); }

    /// Reads the rest of `trail`, counting its rows from `row`, and tells how many were out of their place.
    int misplacedRows(Statement& trail, int& row, const std::function<void(int)>& meanwhile = {})
    {
        int misplaced = 0;
        // The statement must already stand on a row: that row is checked before the first next().
        // `row` ends as the number of rows read when it started at 0.
        for (DbStatus status = DbStatus::Done; status == DbStatus::Done; status = trail.next()) {
            misplaced += trail.row()[AudiTexto].text().trimmed() != QString("Operación %1").arg(row);
            if (meanwhile)
                meanwhile(row);
            ++row;
        }
        return misplaced;
    }

    Sandbox sandbox;
    Database& db = database.db();
};
RUN_ON_BOTH_ENGINES(LongResults);

TEST_P(LongResults, AreReadWholeAndInOrderWhileOtherStatementsRunAndAcrossCommits)
{
    for (const auto* definition : {&trailInOrder, &lockTrail}) {
        Statement trail{db, *definition};
        ASSERT_EQ(trail.open(), DbStatus::Done);
        int row = 0;
        const int misplaced = misplacedRows(trail, row, [&](int at) {
            // Lets rows 10, 9010, 18010 and 27010 through, so the last name written is L27010.
            // Each time an update, a commit and another read come between two rows of the trail.
            if (at % 9000 != 10)
                return;
            EXPECT_EQ(db.execute(renameUser, {QString("L%1").arg(at), 2}), DbStatus::Done);
            db.commit();
            EXPECT_EQ(db.first(userName, {2}).value()[UsuaNom], padRight(QString("L%1").arg(at), 10));
            // Even at row 27010 the rows still to come are waiting in the file.
            EXPECT_EQ(openTemporaryFiles(), 1);
        });
        EXPECT_EQ(misplaced, 0);
        EXPECT_EQ(row, longTrail);
        // Asking again after the end gives the end again, and by then the file has been closed.
        EXPECT_EQ(trail.next(), DbStatus::NoRow);
        EXPECT_EQ(openTemporaryFiles(), 0);
    }
    EXPECT_EQ(database.value("SELECT UsuaNom FROM USUARI WHERE UsuaCod = 2"), "L27010");
    EXPECT_TRUE(QDir{privateTempFolder()}.isEmpty());
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

TEST_P(LongResults, AreGivenBackWhenClosedOrReopenedMidway)
{
    Statement trail{db, trailInOrder};
    ASSERT_EQ(trail.open(), DbStatus::Done);
    // The commit makes the open statement put its remaining rows aside, which opens the file.
    db.commit();
    EXPECT_EQ(openTemporaryFiles(), 1);
    trail.close();
    EXPECT_EQ(openTemporaryFiles(), 0);

    {
        Statement locked{db, lockTrail};
        ASSERT_EQ(locked.open(), DbStatus::Done);
        ASSERT_EQ(trail.open(), DbStatus::Done);
        db.commit();
        EXPECT_EQ(openTemporaryFiles(), 2);
        // Reopening gives up the old file and makes a new one, so the count stays at two.
        ASSERT_EQ(locked.open(), DbStatus::Done);
        EXPECT_EQ(openTemporaryFiles(), 2);
    }
    // The end of the block destroyed `locked`, and its file went with it; the trail's own rows are
    // untouched, as the full read below shows.
    EXPECT_EQ(openTemporaryFiles(), 1);
    int row = 0;
    EXPECT_EQ(misplacedRows(trail, row), 0);
    EXPECT_EQ(row, longTrail);
}

TEST_P(LongResults, ThatCannotBeKeptAreRefusedWithAMessageAndNeverTakenForTheirEnd)
{
    const QString folder = privateTempFolder();
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "a temporary folder that cannot be made");
        Statement trail{db, trailInOrder};
        Statement locked{db, lockTrail};
        ASSERT_EQ(trail.open(), DbStatus::Done);
        {
            std::optional<FileSizeLimit> limit;
            if (fullDisk) {
                // Files may grow to 1 << 20, too little for the rest of the result.
                limit.emplace(1 << 20);
            } else {
                // A plain file under the folder's name prevents the folder from being made.
                QDir{folder}.removeRecursively();
                writeFile(folder, "");
            }
            // The other statement cannot run while the rest of the result has nowhere to go.
            EXPECT_THROW(db.first(userName, {2}), Error);
            EXPECT_THROW(trail.next(), Error);
            // The second call must fail as well: a caller that tries again after the error must
            // not be told that the rows have ended.
            EXPECT_THROW(trail.next(), Error);
            try {
                // A read with an update lock is kept whole while it opens, so the failure comes
                // from open() and not from a later next().
                locked.open();
                ADD_FAILURE() << "A read with an update lock was kept whole.";
            } catch (const Error& error) {
                EXPECT_THAT(error.message().toStdString(),
                            HasSubstr(fullDisk ? "temporal: El archivo es demasiado grande."
                                               : "carpeta temporal " + folder.toStdString()));
            }
            EXPECT_EQ(locked.next(), DbStatus::NoRow);
            EXPECT_EQ(openTemporaryFiles(folder), 0);
            // Clears the way for the folder again. With the full disk the name still belongs to a
            // folder, which QFile::remove does not delete.
            QFile::remove(folder);
        }
        EXPECT_EQ(db.first(userName, {2}).value()[UsuaNom], padRight("MARÍA", 10));
        // The limit ended with the block, so the same statement can be reopened and read from its
        // first row.
        ASSERT_EQ(trail.open(), DbStatus::Done);
        int row = 0;
        EXPECT_EQ(misplacedRows(trail, row), 0);
        EXPECT_EQ(row, longTrail);
    }
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

} // namespace
} // namespace vardel::test
