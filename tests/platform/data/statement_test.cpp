/*
 * Checks the SQL text that statement definitions build, then runs them on a database and checks
 * the values, statuses and locks that come back. The plain tests need no connection. The others
 * run on the fixture's two paths to the same data: db, the connection under test, and database,
 * whose own queries see what db has committed. Writes through db stay pending until db.commit(),
 * so the order of write, commit and outside query decides what a test proves. Rows that a test
 * does not insert belong to the fixture's data, where the highest branch code is 5.
 */
#include "common/columns.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "support/on_both_engines.h"

namespace vardel::test {
namespace {

using namespace col;
using testing::ElementsAre;
using testing::HasSubstr;

// The order here is the order in which values are passed by position to insertBranch: code, name,
// a text, then the moment.
const Columns branchColumns{SucuCod, SucuNom, SucuDir, SucuTime};
const auto insertBranch = insertInto("insertBranch", "SUCU", branchColumns);
// Naming SucuCod as the key takes it out of the SET list and puts its mark last, so values given
// by position end with the code, as in {"AÑIL", "", QDateTime{}, 60}.
const auto updateBranch = updateOf("updateBranch", "SUCU", branchColumns, {SucuCod});
const auto deleteBranch = deleteFrom("deleteBranch", "SUCU", {SucuCod});
const auto readBranch =
    selectFrom("readBranch", "SUCU", branchColumns, "WITH (NOLOCK) WHERE [SucuCod] = ? ", {SucuCod});
const auto usersFrom = selectFrom("usersFrom", "USUARI", {UsuaCod, UsuaNom},
                                  "WITH (NOLOCK) WHERE [UsuaCod] >= ? ORDER BY [UsuaCod] ", {UsuaCod}, 3);

class Statements : public OnBothEngines {
protected:
    /// The first column of every row, joined by blanks.
    QString keys(const StatementDefinition& definition, const Parameters& parameters = {})
    {
        // open() already stands on the first row, so the loop reads before it calls next().
        // Whatever status is not Done ends it, and a query without rows gives an empty text.
        Statement statement{db, definition};
        QStringList found;
        for (auto status = statement.open(parameters); status == DbStatus::Done; status = statement.next())
            found << statement.row().values().front().toString().trimmed();
        return found.join(u' ');
    }

    Database& db = database.db();
};
RUN_ON_BOTH_ENGINES(Statements);

TEST(StatementDefinitions, TheUsualShapesHaveTheirExactTexts)
{
    EXPECT_EQ(insertInto("", "ESCALA", {EscaCod, EscaDes}).text,
              "INSERT INTO [ESCALA] ([EscaCod], [EscaDes]) VALUES (?, ?)");
    // Of the four columns, the two key columns leave the SET list and return in the WHERE. The
    // parameters must change order with them, because values meet the question marks by position.
    const auto update = updateOf("", "ESCALON", {EscaCod, Escalon, EscaPct, EscaMontoM}, {EscaCod, Escalon});
    EXPECT_EQ(update.text,
              "UPDATE [ESCALON] SET [EscaPct]=?, [EscaMontoM]=?  WHERE [EscaCod] = ? AND [Escalon] = ?");
    EXPECT_THAT(namesOf(update.parameters), ElementsAre("EscaPct", "EscaMontoM", "EscaCod", "Escalon"));
    EXPECT_EQ(deleteBranch.text, "DELETE FROM [SUCU]  WHERE [SucuCod] = ?");
}

TEST(StatementDefinitions, KnowWhichParametersArePatterns)
{
    // Positions count the question marks from 0. In the second text the marks follow >=, like and
    // AND, so the pattern is number 1. The third tries capitals, two blanks and no blank before
    // the word, and a column whose name ends in "like" but is compared with =.
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {"SELECT [A] FROM [T] WHERE [A] = ? ", {}},
        {"SELECT [A] FROM [T] WHERE ([A] >= ?) AND ([B] like ?) AND ? <> 'B'", {1}},
        {"SELECT [A] FROM [T] WHERE [A] LIKE  ? and [B]like ? and [Unlike] = ? and [C] = ?", {0, 1}},
    };
    for (const auto& [text, positions] : cases)
        EXPECT_EQ(StatementDefinition{.text = text}.patternParameters(), positions) << text;
}

TEST_P(Statements, EveryCharacterOfTheCodePageIsOnlyData)
{
    // All 256 byte values are cut into pieces as wide as the column, so that no piece is too long
    // to be stored.
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    // The quote, the comment dashes, the pattern characters and the question mark in this text
    // would change the statement if they were read as SQL instead of as a value.
    QStringList texts{R"('); DELETE FROM SUCU; -- %_\' ? [x])", ""};
    for (int start = 0; start < bytes.size(); start += SucuDir.width)
        texts << fromWindowsLatin1(bytes.mid(start, SucuDir.width));

    int code = 100;
    for (const QString& text : texts) {
        // ++code makes the key of the new row, from 101 on and so above the fixture's branches;
        // the read below uses the same code again.
        ASSERT_EQ(db.execute(insertBranch, {++code, "", text, QDateTime{}}), DbStatus::Done);
        EXPECT_EQ(db.first(readBranch, {code}).value()[SucuDir], padRight(text, SucuDir.width));
    }
}

TEST_P(Statements, ATextThatRepeatsTheRowBeforeReadsAsItIs)
{
    // The text is joined from pieces because a literal with a NUL inside would end there when it
    // is converted. The result has three characters.
    const QString withNul = QString{"A"} + QChar::Null + "B";
    // The order matters: equal neighbours, a text that matches the one before it up to the NUL,
    // and a shorter text after a longer one. A reader that reuses the previous row's text wrongly
    // would give a wrong name at one of these steps.
    const QStringList names{"A", "A", withNul, withNul, "AB", "A", "", "", "B"};
    QStringList expected;
    int code = 100;
    for (const QString& name : names) {
        ASSERT_EQ(db.execute(insertBranch, {++code, name, "", QDateTime{}}), DbStatus::Done);
        expected << padRight(name, SucuNom.width);
    }
    // Another program may store a text without the blanks that fill it.
    db.commit();
    // The nine names above took the codes 101 to 109, so these two get 110 and 111. They are
    // written without filling blanks but are expected with them, since a read fills the text to
    // the column's width.
    for (const char* name : {"AB", "A"}) {
        database.run(QString("INSERT INTO SUCU (SucuCod, SucuNom, SucuDir) VALUES (%1, '%2', '')")
                         .arg(++code)
                         .arg(name));
        expected << padRight(name, SucuNom.width);
    }
    // Codes above 100 leave out the fixture's branches, and the ORDER BY gives the rows back in
    // the order of insertion, which the comparison with expected relies on.
    const auto branchesAbove =
        selectFrom("branchesAbove", "SUCU", {SucuCod, SucuNom},
                   "WITH (NOLOCK) WHERE [SucuCod] > ? ORDER BY [SucuCod] ", {SucuCod}, 3);
    QStringList read;
    for (const Row& row : db.statement(branchesAbove).all({100}))
        read << row[SucuNom].text();
    EXPECT_EQ(read, expected);
}

TEST_P(Statements, DecimalsAreExactAndFindTheirRows)
{
    const Columns columns{EscaCod, Escalon, EscaPct, EscaMontoM, EscaMontoU};
    const auto insert = insertInto("insert", "ESCALON", columns);
    const auto read = selectFrom("read", "ESCALON", columns,
                                 "WITH (UPDLOCK) WHERE [EscaCod] = ? AND [Escalon] = ?", {EscaCod, Escalon});
    // The step is part of the key, so the read finds its row only if the decimal is bound exactly.
    // As a binary fraction 0.07 would be slightly off and could miss it.
    for (const Decimal& step : {9999999.99_dec, 0.07_dec, -1.1_dec, 0_dec}) {
        const Row row{namesOf(columns), {9999, step, 99.99_dec, 999999999999LL, -1}};
        ASSERT_EQ(db.execute(insert, row), DbStatus::Done);
        EXPECT_EQ(db.first(read, row), row);
    }
    // 9999999.99 above has seven whole digits and is stored; this step has nine and is refused
    // with an Error instead of being cut.
    EXPECT_THROW(db.execute(insert, {1, 100000000, 0, 0, 0}), Error);
}

TEST_P(Statements, DatesComeBackAsTheyWentAndTheEmptyOneIsStoredAs1753)
{
    const Columns columns{EscaCod, EscaDFech, EscaHFech};
    const Row scale{namesOf(columns), {50, QDate{2024, 2, 29}, QDate{}}};
    db.execute(insertInto("insert", "ESCALA", columns), scale);
    // SQL Server keeps a DATETIME in steps of 1/300 second. 997 milliseconds is a value it can
    // hold, while 999 would come back as the next full second.
    const QDateTime moment{{2023, 12, 31}, {23, 59, 58, 997}};
    db.execute(insertBranch, {50, "", "", moment});
    // The query through database below sees the new rows only after this commit.
    db.commit();

    EXPECT_EQ(db.first(selectFrom("read", "ESCALA", columns, "WHERE [EscaCod] = 50")), scale);
    EXPECT_EQ(db.first(readBranch, {50}).value()[SucuTime], moment);
    EXPECT_THAT(
        database.lines("SELECT EscaCod FROM ESCALA WHERE EscaHFech = '1753-01-01 00:00:00.000' ORDER BY 1"),
        ElementsAre("50"));
}

TEST_P(Statements, NullReadsAsTheEmptyValue)
{
    // The change is made to user 3 while the query below starts at 2. The row before it is
    // therefore a filled one, and values left over from it would show in the comparison.
    database.run("UPDATE USUARI SET UsuaNom = NULL, UsuaFecBaj = NULL, EscaCod = NULL, Escalon = NULL "
                 "WHERE UsuaCod = 3");
    const Columns columns{UsuaNom, UsuaFecBaj, EscaCod, Escalon};
    Statement users{db, selectFrom("", "USUARI", columns, "WHERE [UsuaCod] >= 2 ORDER BY [UsuaCod]")};
    users.open();
    ASSERT_EQ(users.next(), DbStatus::Done);
    EXPECT_EQ(users.row(), emptyRow(columns));
}

TEST_P(Statements, WritesTellTheirOutcomeAndARefusedOneUndoesNothingElse)
{
    const Row branch{namesOf(branchColumns), {60, "NUEVA", "", QDateTime{}}};
    EXPECT_EQ(db.execute(updateBranch, branch), DbStatus::NoRow);
    EXPECT_EQ(db.execute(deleteBranch, branch), DbStatus::NoRow);
    EXPECT_EQ(db.execute(insertBranch, branch), DbStatus::Done);
    // The second insert is refused, yet the update that follows still finds row 60, so the refusal
    // has not rolled back the first insert.
    EXPECT_EQ(db.execute(insertBranch, branch), DbStatus::Duplicate);
    EXPECT_EQ(db.execute(updateBranch, {"AÑIL", "", QDateTime{}, 60}), DbStatus::Done);
    EXPECT_EQ(db.execute(deleteBranch, {5}), DbStatus::Done);

    const QString stored = "SELECT SucuNom FROM SUCU WHERE SucuCod >= 5";
    // Before the commit the other connection still sees branch 5 and no branch 60. Afterwards 5 is
    // gone and 60 has its new name.
    EXPECT_THAT(database.lines(stored), ElementsAre("PEÑAROL"));
    db.commit();
    EXPECT_THAT(database.lines(stored), ElementsAre("AÑIL"));
    // NoRow and Duplicate are answers for the caller and put no message on the screen.
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

TEST_P(Statements, ResultsStayReadableAcrossOtherStatementsAndCommits)
{
    // Two results of one definition are open together: one statement handed out by db, the other
    // built here. Neither may disturb the other's position.
    Statement& kept = db.statement(usersFrom);
    Statement own{db, usersFrom};
    ASSERT_EQ(kept.open({1}), DbStatus::Done);
    ASSERT_EQ(own.open({2}), DbStatus::Done);
    // In round n the first stands on user n and the second on n + 1, while user n is deleted and
    // committed under them. In round 12 the second stands on 13, the last user, so its next()
    // finds no row.
    for (int code = 1; code <= 12; ++code) {
        EXPECT_EQ(kept.row()[UsuaCod], code);
        EXPECT_EQ(own.row()[UsuaCod], code + 1);
        db.execute(deleteFrom("deleteUser", "USUARI", {UsuaCod}), {code});
        db.commit();
        EXPECT_EQ(kept.next(), DbStatus::Done);
        EXPECT_EQ(own.next(), code < 12 ? DbStatus::Done : DbStatus::NoRow);
    }
    EXPECT_EQ(kept.open({14}), DbStatus::NoRow);
    // An open that finds nothing also clears the row; user 13, read last, must not remain in it.
    EXPECT_EQ(kept.row(), emptyRow(usersFrom.columns));
}

TEST_P(Statements, AReaderSeesAndCanChangeWhatOthersCommitMeanwhile)
{
    // This first read must leave neither a lock that would hold up the outside update nor a
    // snapshot that would still show the old name in the second read.
    db.first(readBranch, {1});
    database.run("UPDATE SUCU SET SucuNom = 'OTRA' WHERE SucuCod = 1");
    EXPECT_EQ(db.first(readBranch, {1}).value()[SucuNom], padRight("OTRA", 25));
    EXPECT_EQ(db.execute(deleteBranch, {1}, LockAction::Off), DbStatus::Done);
}

TEST_P(Statements, SqlServerTextsRunWithTheirMeaning)
{
    // The two marks compared with 'B' and 'A' belong to no table column, so they need a column of
    // their own to give their type.
    constexpr Column state{"State", SqlType::Char, 1};
    // State A lets through the users whose date is 1753-01-01, B those with another date, and T
    // both. That is why A gives 10, 11 and 13 from user 10 on, and B gives 12.
    const auto users = selectFrom("", "USUARI", {UsuaCod},
                                  "WITH (NOLOCK) WHERE ([UsuaCod] >= ?) AND ([UsuaNom] like ?) AND (( "
                                  "([UsuaFecBaj] = convert( DATETIME, "
                                  "'17530101', 112 )) and ? <> 'B') or ( Not ([UsuaFecBaj] = convert( "
                                  "DATETIME, '17530101', 112 )) and ? "
                                  "<> 'A')) ORDER BY [UsuaCod] ",
                                  {UsuaCod, UsuaNom, state, state}, 11);
    // Fills the pattern with % up to ten characters: "mar" becomes "mar%%%%%%%", and an empty
    // start matches whatever the name is.
    const auto like = [](const char* start) { return padRight(start, 10, u'%'); };
    EXPECT_EQ(keys(users, {10, like(""), "A", "A"}), "10 11 13");
    EXPECT_EQ(keys(users, {0, like(""), "B", "B"}), "12");
    EXPECT_EQ(keys(users, {0, like("mar"), "T", "T"}), "2 6");
    EXPECT_EQ(keys(users, {0, like("m%%%n"), "T", "T"}), "6");
    EXPECT_EQ(keys(users, {0, "SUPERVISOR", "T", "T"}), "1");
    // In SQL Server's LIKE a backslash is an ordinary character. Read as an escape, it would turn
    // the % after it into a literal and user 9 would not be found.
    database.run(R"(UPDATE USUARI SET UsuaNom = 'A\B' WHERE UsuaCod = 9)");
    EXPECT_EQ(keys(users, {0, like("A\\"), "T", "T"}), "9");

    // Definitions written out in full list the name, the text, the parameters and then the result
    // columns.
    EXPECT_EQ(
        keys({"", "SELECT TOP 2 [SucuCod] FROM [SUCU] WITH (NOLOCK) ORDER BY [SucuCod] DESC", {}, {SucuCod}}),
        "5 4");
    EXPECT_EQ(
        keys({"",
              "SELECT T1.[Escalon] FROM ([ESCALON] T1 WITH (NOLOCK) INNER JOIN [ESCALA] T2 WITH (NOLOCK) ON "
              "T2.[EscaCod] = T1.[EscaCod]) WHERE T1.[EscaCod] = ? ORDER BY T1.[Escalon] ",
              {EscaCod},
              {Escalon}},
             {3}),
        "1 2");
    EXPECT_EQ(db.execute({"insert", "INSERT INTO [SISUC] ([Global], [SisCod]) VALUES (convert(int, 0), '')"}),
              DbStatus::Done);
    EXPECT_EQ(keys(selectFrom("", "USUARI", {UsuaCod}, "WHERE [UsuaWNom] = ?", {UsuaWNom}), {"MPEREZ"}), "2");
    // The accent counts in the comparison, so this name does not find the user MPEREZ.
    EXPECT_EQ(keys(selectFrom("", "USUARI", {UsuaCod}, "WHERE [UsuaWNom] = ?", {UsuaWNom}), {"MPÉREZ"}), "");
}

TEST_P(Statements, AMissingTableIsShownAndTheWorkGoesOn)
{
    // This delete is pending when the missing table is met; the count of 4 further down shows that
    // it survived and was committed.
    db.execute(deleteBranch, {5});
    Statement missing{db, selectFrom("", "NOWHERE", {SucuCod}, "WITH (NOLOCK)")};
    EXPECT_EQ(missing.open(), DbStatus::MissingObject);
    EXPECT_EQ(missing.next(), DbStatus::NoRow);
    ASSERT_EQ(shown.boxes.size(), 1);
    // The table name is compared in capitals, so its case in the engine's message does not matter.
    EXPECT_THAT(shown.boxes[0].text.toUpper().toStdString(), HasSubstr("NOWHERE"));

    db.commit();
    EXPECT_EQ(database.value("SELECT count(*) FROM SUCU"), 4);
    database.run("CREATE TABLE NOWHERE (SucuCod int)");
    // The same statement object can be opened again once the table exists. The table is empty,
    // hence NoRow and no longer MissingObject.
    EXPECT_EQ(missing.open(), DbStatus::NoRow);
}

TEST_P(Statements, AnyOtherErrorAbortsOnceAndCommitsNothing)
{
    db.execute(deleteBranch, {5});
    EXPECT_THROW(db.execute({"broken", "UPDATE [SUCU] SET WHERE"}), ProgramEnd);
    // After the first failure the commit ends the program too, without a second box, so the delete
    // above cannot be committed.
    EXPECT_THROW(db.commit(), ProgramEnd);

    ASSERT_EQ(shown.boxes.size(), 1);
    EXPECT_THAT(
        shown.boxes[0].text.toStdString(),
        testing::MatchesRegex(R"(Error:[ 0-9-]{5}\. The text for the message is: ".*syntax.*" Aborting\.)"));
    // This would wait if the lock were still held.
    database.run("UPDATE SUCU SET SucuNom = 'SIGUE' WHERE SucuCod = 5");
    // The update could change branch 5 only if the row is still there, so this also proves that
    // the delete was undone.
    EXPECT_EQ(database.value("SELECT SucuNom FROM SUCU WHERE SucuCod = 5"), "SIGUE");
}

TEST_P(Statements, AWriteMeetsAnotherConnectionsLockAsTheLockActionSays)
{
    Database other{database.connectionString()};
    // The update is left uncommitted, which keeps branch 1 locked for db until other commits.
    other.execute(updateBranch, {"SUYA", "", QDateTime{}, 1});
    EXPECT_EQ(db.execute(deleteBranch, {1}, LockAction::Off), DbStatus::Locked);
    // The read goes through despite the lock, because readBranch asks for NOLOCK.
    EXPECT_EQ(db.first(readBranch, {1}).value()[SucuCod], 1);

    int repaints = 0;
    // Without LockAction::Off the delete waits and calls this meanwhile. The second call releases
    // the lock, so the delete ends with Done after exactly two calls.
    shown.whileWaiting = [&] {
        if (++repaints == 2)
            other.commit();
    };
    EXPECT_EQ(db.execute(deleteBranch, {1}), DbStatus::Done);
    EXPECT_EQ(repaints, 2);
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

} // namespace
} // namespace vardel::test
