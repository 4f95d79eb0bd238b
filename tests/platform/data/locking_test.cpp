/*
 * Sets two connections to the same PostgreSQL database against each other to show what an update
 * lock holds, how a blocked read waits and what a lost connection does. With LockAction::Off a
 * blocked statement comes back at once as Locked; without it the call waits and lets the program
 * repaint. Everything runs in one thread, so a lock that is being waited for can only be released
 * from the repaint callback. Locks last until their connection commits.
 */
#include "common/columns.h"
#include "support/on_both_engines.h"

#include <QElapsedTimer>

#include <ctime>

namespace vardel::test {
namespace {

using namespace col;

const auto lockUser =
    selectFrom("lockUser", "USUARI", {UsuaNom}, "WITH (UPDLOCK) WHERE [UsuaCod] = ? ", {UsuaCod});
const auto lockAll = selectFrom("lockAll", "USUARI", {UsuaCod}, "WITH (UPDLOCK) ORDER BY [UsuaCod] ");
const auto renameUser = updateOf("rename", "USUARI", {UsuaNom}, {UsuaCod});

class RowLocks : public testing::Test {
protected:
    RecordedMessages shown;
    TestDatabase database{Engine::Postgres};
    Database& db = database.db();
    // A second connection to the same database. It is declared after `database` so that it closes
    // before that is destroyed.
    Database other{database.connectionString()};
};

TEST_F(RowLocks, AnUpdateLockHoldsOneRowUntilTheCommit)
{
    db.execute(renameUser, {"ANTES", 3});
    ASSERT_TRUE(other.first(lockUser, {2}));

    Statement& read = db.statement(lockUser);
    // PostgreSQL normally rejects further work in a transaction after an error, so the reads and
    // the commit below also show that this refusal left the transaction usable.
    EXPECT_EQ(read.open({2}, LockAction::Off), DbStatus::Locked);
    EXPECT_EQ(read.open({4}, LockAction::Off), DbStatus::Done);
    other.commit();
    EXPECT_EQ(read.open({2}, LockAction::Off), DbStatus::Done);

    // Meeting the lock cost none of the earlier work or locks.
    EXPECT_EQ(other.execute(renameUser, {"OTRO", 4}, LockAction::Off), DbStatus::Locked);
    db.commit();
    EXPECT_EQ(database.value("SELECT UsuaNom FROM USUARI WHERE UsuaCod = 3"), "ANTES");
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

TEST_F(RowLocks, AReadOfAnyLengthGetsAndLocksEveryRowInOrder)
{
    // Around the fetch size of 2, where a read stops being one that ends within its first fetch.
    const auto lockUpTo = selectFrom("lockUpTo", "USUARI", {UsuaCod},
                                     "WITH (UPDLOCK) WHERE [UsuaCod] <= ? ORDER BY [UsuaCod] ", {UsuaCod}, 2);
    // Here the limit is the TOP 4 in the text, not the parameter, so its case below has to give 4
    // as the last code.
    const StatementDefinition lockFirst{
        "lockFirst",
        "SELECT TOP 4 [UsuaCod] FROM [USUARI] WITH (UPDLOCK) ORDER BY [UsuaCod] ",
        {},
        {UsuaCod},
        2};
    struct Case {
        const StatementDefinition& read;
        int last;
    };
    for (const auto& [read, last] :
         {Case{lockUpTo, 0}, Case{lockUpTo, 1}, Case{lockUpTo, 2}, Case{lockUpTo, 3}, Case{lockUpTo, 4},
          Case{lockUpTo, 7}, Case{lockFirst, 4}}) {
        SCOPED_TRACE((read.name + QString(" %1").arg(last)).toStdString());
        std::vector<Value> codes;
        for (const Row& row : db.statement(read).all({last}))
            codes.push_back(row[UsuaCod]);
        std::vector<Value> expected;
        for (int code = 1; code <= last; ++code)
            expected.emplace_back(code);
        EXPECT_EQ(codes, expected);
        // The earlier rows come in the same pieces as the last one.
        if (last > 0) {
            // With a last code of 0 nothing was read, so there is no row that could be locked.
            EXPECT_EQ(other.statement(lockUser).open({last}, LockAction::Off), DbStatus::Locked);
        }
        EXPECT_EQ(other.statement(lockUser).open({last + 1}, LockAction::Off), DbStatus::Done);
        // Each round must free the next row as well: the round ending at 2 locks row 3 here, and
        // the following one reads it.
        other.commit();
        db.commit();
    }
}

TEST_F(RowLocks, AWaitRepaintsWithoutSpinningAndThenReadsEveryRowOnce)
{
    other.execute(renameUser, {"SUYO", 9});
    int repaints = 0;
    // The test is inside open() while it waits for row 9, so the other connection has to commit
    // from this callback.
    shown.whileWaiting = [&] {
        if (++repaints == 3)
            other.commit();
    };
    QElapsedTimer wait;
    wait.start();
    const std::clock_t before = std::clock();

    Statement& read = db.statement(lockAll);
    int rows = 0;
    for (DbStatus status = read.open(); status == DbStatus::Done; status = read.next())
        EXPECT_EQ(read.row()[UsuaCod], ++rows);

    EXPECT_EQ(rows, 13);
    EXPECT_EQ(repaints, 3);
    // clock() counts processor time, so a wait that spun instead of sleeping would come close to
    // the elapsed time.
    EXPECT_LT((std::clock() - before) * 1000 / CLOCKS_PER_SEC, wait.elapsed() / 2);
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

TEST_F(RowLocks, ALostConnectionIsTheFatalAbortAndNeverTheEndOfTheRows)
{
    // The first fetch brings at most 11 rows, so reading on has to go back to the connection.
    Statement trail{db, selectFrom("", "AUDITO", {AudiHora}, "WITH (NOLOCK)", {}, 11)};
    ASSERT_EQ(trail.open(), DbStatus::Done);
    other.execute(renameUser, {"PERDIDO", 2});
    // Ends every other connection to this database and waits up to a minute for each to be gone,
    // so that the calls below meet a closed one.
    database.run("SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
                 "WHERE datname = current_database() AND pid <> pg_backend_pid()");

    const auto readAll = [&] {
        // If the loss were reported as NoRow, this loop would end quietly and the check below
        // would fail.
        while (trail.next() == DbStatus::Done) {
        }
    };
    EXPECT_THROW(readAll(), ProgramEnd);
    EXPECT_THROW(other.commit(), ProgramEnd);
    // One message for each of the two lost connections.
    ASSERT_EQ(shown.boxes.size(), 2);
    EXPECT_TRUE(shown.boxes[0].text.endsWith(" Aborting."));
}

} // namespace
} // namespace vardel::test
