/*
 * Checks what the program's screens do when a second connection saves, deletes or locks the same
 * rows while they are open. Tests of SavedElsewhere run on both engines and let the other side
 * commit at once through `database`. Tests of SecondConsole need row locks and use otherLocks,
 * whose transaction stays open until otherCommits. Most tests bring a record to the screen,
 * interfere, confirm with Alt+C, and then compare the box, the focus and the stored row.
 */
#include "audit/audit_panel.h"
#include "platform/forms/form.h"
#include "support/audit_trail.h"
#include "support/console.h"
#include "support/on_both_engines.h"
#include "users/user_transaction.h"

#include <QApplication>

namespace vardel::test {
namespace {

constexpr auto changedByOther = "Registro modificado por otro; revise los datos y confirme de nuevo";
constexpr auto userName = "CT149A645";
constexpr auto userWindowsName = "CT149A3287";
constexpr auto workstationDescription = "CT139A714";

/// The console under test, and another one that saves on the same database while it edits.
template <typename Base>
class WithAnotherConsole : public Base {
protected:
    QString stored(const QString& query) { return this->database.value(query).toString().trimmed(); }
    /// The test's own connection is another workstation's, which commits at once.
    void otherSaves(const QString& statement) { this->database.run(statement); }
    /// From a field whose F4 opens the branch list: adds branch 31 there and comes back.
    void addBranchFromTheList()
    {
        // A failed ASSERT leaves this method alone; the test that called it goes on.
        this->press("F4");
        ASSERT_EQ(this->form(), "CW34");
        this->press("F6");
        ASSERT_EQ(this->form(), "CT54");
        this->type("31");
        this->press("Tab");
        this->type("rivera");
        this->press("Alt+C");
        this->press("Esc");
        this->press("Esc");
        ASSERT_EQ(stored("SELECT SucuNom FROM SUCU WHERE SucuCod = 31"), "RIVERA");
    }
};

class SavedElsewhere : public WithAnotherConsole<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(SavedElsewhere);
/// For what depends on row locks. On SQLite a console that has written holds the whole database, as the
/// header of a scale does while its steps are edited.
using SecondConsole = WithAnotherConsole<ConsoleOnPostgres>;

TEST_P(SavedElsewhere, AFieldSavedMeanwhileIsShownAndNotWrittenOver)
{
    const struct {
        const char* way;
        Command program;
        std::function<void()> before;
        const char* field;
        QString otherSave;
        QString query;
        QString theirs;
        QString mine;
    } cases[] = {
        {"a user after a confirm", [this] { tusuari(app, 2); },
         [this] { fillIn({"PRIMERO"}), press("Alt+C"); }, userName,
         "UPDATE USUARI SET UsuaNom = 'BNAME' WHERE UsuaCod = 2",
         "SELECT UsuaNom FROM USUARI WHERE UsuaCod = 2", "BNAME", "ANAME"},
        {"a user after a branch added from its list", [this] { tusuari(app, 2); },
         [this] {
             press("Tab Tab Tab Tab Tab");
             addBranchFromTheList();
         },
         userName, "UPDATE USUARI SET UsuaNom = 'BNAME' WHERE UsuaCod = 2",
         "SELECT UsuaNom FROM USUARI WHERE UsuaCod = 2", "BNAME", "ANAME"},
        {"a workstation after a branch added from its list", [this] { screens.tlogin(); },
         [this] {
             press("Tab Tab");
             addBranchFromTheList();
         },
         workstationDescription, "UPDATE LOGIN SET WkStDesc = 'desc b' WHERE LogiWkSt = 'CAJA1'",
         "SELECT WkStDesc FROM LOGIN WHERE LogiWkSt = 'CAJA1'", "desc b", "desc a"},
    };
    // On PostgreSQL only the first case runs: the other two are known by the word "added" in their
    // `way`, which another nested case would need as well.
    for (const auto& [way, program, before, field, otherSave, query, theirs, mine] : cases) {
        SCOPED_TRACE(way);
        // Where rows are locked, a record on the screen beneath a nested write stays locked, and another
        // console cannot save it meanwhile.
        if (database.engine() == Engine::Postgres && QString{way}.contains("added"))
            continue;
        // The cases share a database: the second and third both add branch 31, and the first
        // leaves user 2 as ANAME, which the second could then type without changing anything.
        database.run("DELETE FROM SUCU WHERE SucuCod = 31");
        database.run("UPDATE USUARI SET UsuaNom = 'MARÍA' WHERE UsuaCod = 2");
        open(program);
        before();
        click(field);
        // The screen already holds the row with its old value, so from here on what it has read is
        // out of date.
        otherSaves(otherSave);
        press("Ctrl+A");
        type(mine);
        press("Alt+C");
        EXPECT_EQ(answer(), changedByOther);
        EXPECT_EQ(stored(query), theirs) << "nothing is written";
        // Joined into one comparison: in the first case the focus on CT149A645 and the text BNAME
        // must give "CT149A645BNAME".
        EXPECT_EQ(focus() + text(field).trimmed(), field + theirs) << "the screen shows what was saved";

        // The refusal has put the other side's value on the screen, so this time the confirm finds
        // the stored row as the screen last showed it, and ANAME replaces BNAME.
        fillIn({mine});
        press("Alt+C");
        EXPECT_EQ(box(), "") << "a confirm made after seeing it writes";
        EXPECT_EQ(stored(query), mine);
        while (!hasReturned())
            press("Esc");
    }
}

// Clashes are judged field by field: ours changes UsuaNom, theirs UsuaWNom, so the confirm raises
// no box and the row ends as "ANAME|de la otra".
TEST_P(SavedElsewhere, ChangesToDifferentFieldsAreBothKeptAndTheOtherOneIsShown)
{
    open([this] { tusuari(app, 2); });
    fillIn({"PRIMERO"});
    press("Alt+C");
    // On PostgreSQL this update can go through only because the confirm above has ended the lock
    // that the open record had on its row.
    otherSaves("UPDATE USUARI SET UsuaWNom = 'de la otra' WHERE UsuaCod = 2");
    fillIn({"ANAME"});
    press("Alt+C");
    EXPECT_EQ(box(), "");
    EXPECT_EQ(database.lines("SELECT UsuaNom, UsuaWNom FROM USUARI WHERE UsuaCod = 2"),
              list("ANAME|de la otra"));
    EXPECT_EQ(text(userWindowsName).trimmed(), "de la otra");
}

/// A row of the sample data that a field can name, and how to put it back.
struct NamedRow {
    QString table;
    QString condition;
    QString insert;
};

const NamedRow step3{"ESCALON", "EscaCod = 1 AND Escalon = 3",
                     "INSERT INTO ESCALON VALUES (1, 3, 7.25, 44100, 1100)"};
const NamedRow branch3{"SUCU", "SucuCod = 3", "INSERT INTO SUCU (SucuCod, SucuNom) VALUES (3, 'PAYSANDÚ')"};

/// A field that names a row of another table, on its screen: the keys that reach it, the value that names
/// the row, and the write that the field leads to.
struct NamingField {
    const char* way;
    std::function<void()> program;
    QString toField;
    const char* field;
    QString value;
    NamedRow named;
    QString refusal;
    // Its lines joined by commas must equal `before` after a refusal and `after` once the write is
    // through. For the new workstation `before` is empty, as there is no row yet.
    QString written;
    QString before;
    QString after;
};

/// The user's step and the workstation's branch, in an update and in an insert.
std::vector<NamingField> namingFields(AllScreens& screens, App& app)
{
    // Only the step changes in the first case: scale 1 stays, so "1|1" becomes "1|3" and the row
    // named is the one of step3. The programs hold references to `screens` and `app`, so the list
    // must not outlive the console.
    return {
        {"a user's step", [&app] { tusuari(app, 2); }, "Tab Tab Tab Tab", "CT149A3249", "3", step3,
         R"(No existe "Escalon"..)", "SELECT EscaCod, Escalon FROM USUARI WHERE UsuaCod = 2", "1|1", "1|3"},
        {"a workstation's branch", [&screens] { screens.tlogin(); }, "Tab Tab", "CT139A175", "3", branch3,
         R"(No existe "Sucursal"..)", "SELECT SucuCod FROM LOGIN WHERE LogiWkSt = 'CAJA1'", "1", "3"},
        {"a new workstation's branch", [&screens] { screens.tlogin(); }, "Ctrl+A N U E V A Tab Tab",
         "CT139A175", "3", branch3, R"(No existe "Sucursal"..)",
         "SELECT SucuCod FROM LOGIN WHERE LogiWkSt = 'NUEVA'", "", "3"},
    };
}

TEST_P(SavedElsewhere, ARowThatAFieldNamesAndThatIsDeletedMeanwhileRefusesTheWrite)
{
    for (const NamingField& naming : namingFields(screens, app)) {
        SCOPED_TRACE(naming.way);
        // Each case starts with both rows present; deleting first keeps the insert from meeting a
        // row with the same key.
        for (const NamedRow& row : {step3, branch3}) {
            database.run(QString("DELETE FROM %1 WHERE %2").arg(row.table, row.condition));
            database.run(row.insert);
        }
        open(naming.program);
        for (const QString& key : naming.toField.split(u' '))
            pressWithoutPause(key);
        ASSERT_EQ(focus(), naming.field);
        fillIn({naming.value});
        EXPECT_EQ(box(), "") << "the row exists when the field is left";
        // Leaving the field has already found the row, so only a second check at the confirm can
        // notice that it is gone.
        otherSaves(QString("DELETE FROM %1 WHERE %2").arg(naming.named.table, naming.named.condition));
        press("Alt+C");
        EXPECT_EQ(answer(), naming.refusal);
        EXPECT_EQ(focus(), naming.field);
        EXPECT_EQ(database.lines(naming.written).join(u','), naming.before) << "nothing is written";

        otherSaves(naming.named.insert);
        press("Alt+C");
        EXPECT_EQ(box(), "") << "the row is back";
        EXPECT_EQ(database.lines(naming.written).join(u','), naming.after);
        while (!hasReturned())
            press("Esc");
    }
}

TEST_F(SecondConsole, ARowThatAFieldNamesAndThatADeletionHoldsRefusesTheWriteUntilItEnds)
{
    for (const NamingField& naming : namingFields(screens, app)) {
        SCOPED_TRACE(naming.way);
        open(naming.program);
        for (const QString& key : naming.toField.split(u' '))
            pressWithoutPause(key);
        fillIn({naming.value});
        // Another console's deletion has locked the row for its checks and waits for its question.
        ASSERT_TRUE(otherLocks(naming.named.table, naming.named.condition));
        // The confirm has to answer rather than wait for the lock, because the test ends that lock
        // only after reading the answer.
        press("Alt+C");
        EXPECT_EQ(answer(), "Registro reservado por otro");
        EXPECT_EQ(focus(), naming.field);
        EXPECT_EQ(database.lines(naming.written).join(u','), naming.before) << "nothing is written";

        // The deletion is answered No.
        otherCommits();
        press("Alt+C");
        EXPECT_EQ(box(), "");
        EXPECT_EQ(database.lines(naming.written).join(u','), naming.after);
        // Checks the table of the named row, not the one written: the write locks a step or a
        // branch for as long as its transaction lasts.
        EXPECT_TRUE(isFree(naming.named.table)) << "the write's commit ends the lock of the row it names";
        while (!hasReturned())
            press("Esc");
        // Undoes what any of the three cases may have written, so that `before` holds again for
        // the next.
        database.run("UPDATE USUARI SET Escalon = 1 WHERE UsuaCod = 2");
        database.run("UPDATE LOGIN SET SucuCod = 1 WHERE LogiWkSt = 'CAJA1'");
        database.run("DELETE FROM LOGIN WHERE LogiWkSt = 'NUEVA'");
    }
}

TEST_F(SecondConsole, AStepSavedMeanwhileIsShownAndNotWrittenOver)
{
    open([this] { screens.tescala(0); });
    type("2");
    press("Alt+C");
    EXPECT_EQ(rows().first(), "1,00|0,00|48000|1200");
    otherSaves("UPDATE ESCALON SET EscaPct = 9, EscaMontoU = 1300 WHERE EscaCod = 2 AND Escalon = 1");
    press("Tab");
    // Here the clash comes up at the first key typed into the row, not at a confirm, and that 5 is
    // dropped: the row shows 9,00.
    type("5");
    EXPECT_EQ(answer(), changedByOther);
    EXPECT_EQ(rows().first(), "1,00|9,00|48000|1300");

    type("5");
    press("Tab");
    type("49000");
    // No Alt+C is needed: leaving the row stores it. EscaMontoU was not typed again, so it keeps
    // the other side's 1300.
    press("Down Esc");
    EXPECT_EQ(database.lines("SELECT EscaPct, EscaMontoM, EscaMontoU FROM ESCALON WHERE EscaCod = 2 AND "
                             "Escalon = 1"),
              list("5|49000|1300"))
        << "the typed values are written over the other one's, which the user has seen";
}

TEST_F(SecondConsole, ARecordLeftWithoutAWriteIsNoLongerLocked)
{
    // The flag says whether a change is pending when the key is pressed, which brings up the
    // question about discarding it.
    const std::pair<const char*, bool> ways[] = {
        {"F8", true},
        {"F7", false},
        {"Ctrl+Home", false},
        {"Ctrl+End", false},
    };
    for (const auto& [key, changed] : ways) {
        SCOPED_TRACE(key);
        open([this] { tusuari(app, 3); });
        // The row is locked as soon as the record is on the screen, before anything is typed.
        ASSERT_FALSE(otherLocks("USUARI", "UsuaCod = 3"));
        // Ends the other side's transaction after the try, so that a lock it did get would not
        // stand in the program's way.
        otherCommits();
        if (changed)
            fillIn({"CAMBIO"});
        press(key);
        if (changed) {
            EXPECT_EQ(answer("Sí"), "¿Descarta modificaciones? (S/N)");
        }
        EXPECT_TRUE(otherLocks("USUARI", "UsuaCod = 3"));
        otherCommits();
        while (!hasReturned())
            press("Esc");
    }

    SCOPED_TRACE("another key");
    open([this] { tusuari(app, 3); });
    press("F8 Tab");
    ASSERT_FALSE(otherLocks("USUARI", "UsuaCod = 4"));
    otherCommits();
    press("Shift+Tab");
    ASSERT_EQ(focus(), "CT149A481");
    fillIn({"5"});
    EXPECT_TRUE(otherLocks("USUARI", "UsuaCod = 4"));
    EXPECT_FALSE(otherLocks("USUARI", "UsuaCod = 5"));
    otherCommits();

    SCOPED_TRACE("another key over a change");
    fillIn({"CAMBIO"});
    press("Shift+Tab Shift+Tab");
    ASSERT_EQ(focus(), "CT149A481");
    // User 5 has an unsaved change, so leaving the key field first asks about it; Sí moves the
    // lock from 5 to 6.
    type("6");
    press("Tab");
    EXPECT_EQ(answer("Sí"), "¿Descarta modificaciones? (S/N)");
    EXPECT_TRUE(otherLocks("USUARI", "UsuaCod = 5"));
    EXPECT_FALSE(otherLocks("USUARI", "UsuaCod = 6"));
    otherCommits();
}

TEST_F(SecondConsole, KeysTypedDuringALongLoadReachTheScreenAfterIt)
{
    fillAuditTrail(database, 12'000);
    // AudiHora holds n in nine digits, so comparing it as text orders it as a number: '000008999'
    // passes and '000009000' does not, which copies rows 0 to 8999. The copies fall on 1 to 9
    // January 2025.
    database.run("INSERT INTO AUDITO (AudiFecha, AudiHora, UsuaCod, LogiWkSt, AudiTexto) SELECT AudiFecha + "
                 "interval '5 years', AudiHora, 2, LogiWkSt, AudiTexto FROM AUDITO WHERE UsuaCod = 1 AND "
                 "AudiHora < '000009000'");
    // User 2 has 9,000 rows; user 1 more than a grid holds, which ends the load with a box.
    for (const int user : {2, 1}) {
        SCOPED_TRACE(user);
        open([this, user] { waudito(app, user); });
        press("Tab Tab Tab Tab");
        ASSERT_EQ(focus(), "CW399S35");
        // The keys reach the program while it loads, as the window system delivers those typed meanwhile.
        act([this] {
            sendKey(Qt::Key_End, Qt::ControlModifier, {});
            // Queued, so these keys are sent from the event loop and not by this function;
            // Shift+Tab goes first, as the letters are meant for textPrefix.
            QMetaObject::invokeMethod(
                qApp,
                [this] {
                    sendKey(Qt::Key_Backtab, Qt::ShiftModifier, {});
                    for (const QChar letter : QString{"zeta"})
                        sendKey(letter.toUpper().unicode(), {}, letter);
                },
                Qt::QueuedConnection);
        });
        // User 1's 12,000 rows pass the limit of 10000 and bring up the box; user 2's 9,000 stay
        // below it.
        if (user == 1) {
            EXPECT_EQ(answer(), "Número de lineas excedió el límite de10000") << "the keys are not the box's";
        }
        EXPECT_EQ(focus() + text("textPrefix").trimmed(), "textPrefixzeta");
        while (!hasReturned())
            press("Esc");
    }
}

} // namespace
} // namespace vardel::test
