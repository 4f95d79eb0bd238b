/*
 * Plays a user who types ahead, taps twice or forgets a picked value, and checks that a surplus
 * key does not act on a screen or row that has only just come up. One fixture runs its tests on
 * both engines. The other adds a second console on PostgreSQL, whose locks and uncommitted rows
 * stand until it commits. Bursts of keys go in without a pause, after which the tests compare the
 * screen, the database and, in some cases, the number of bell rings.
 */
#include "lib/widgets/delayed_keys.h"
#include "shell/main_panel.h"
#include "support/console.h"
#include "support/on_both_engines.h"
#include "users/user_transaction.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vardel::test {
namespace {

constexpr auto discard = "¿Descarta modificaciones? (S/N)";
constexpr auto userBranch = "CT149A3288";
constexpr auto scaleDescription = "CT527A3244";

/// The user in a hurry: keys typed ahead and double taps, and one who forgets what he picked.
class HurriedUser : public ConsoleOnBothEngines {
protected:
    // The argument goes straight after FROM, so a caller may append a WHERE clause to the table's
    // name.
    int count(const QString& table) { return database.value("SELECT COUNT(*) FROM " + table).integer(); }
    QString bindingOf(int user)
    {
        return database.value(QString("SELECT UsuaWkSt FROM USUARI WHERE UsuaCod = %1").arg(user)).toString();
    }
};
RUN_ON_BOTH_ENGINES(HurriedUser);

TEST_P(HurriedUser, ASecondEnterDoesNotChooseInTheListThatTheFirstOpened)
{
    open([this] { runMainPanel(app); });
    press("Down");
    type("2");
    // The first Return opens CW441. The second is already on its way and would choose the list's
    // current row if it were let through.
    pressWithoutPause("Return Return");
    EXPECT_EQ(form(), "CW441");
    press("Esc");
    EXPECT_EQ(bindingOf(3), "CAJA2") << "the user is not moved";
}

TEST_P(HurriedUser, ASecondPressOfLimpiarDoesNotClearTheNextUser)
{
    open([this] { runMainPanel(app); });
    clickCell(1, 2);
    // The button is reached by Tab so that it has the focus when Space is pressed. The limit of 20
    // turns an unreachable button into a failed assertion.
    for (int tabs = 0; tabs < 20 && focus() != "Limpiar"; ++tabs)
        press("Tab");
    ASSERT_EQ(focus(), "Limpiar");
    // After the first Space the grid reloads and the button would act on another row. User 3 is
    // cleared, and the second Space must not empty user 2's CAJA1.
    pressWithoutPause("Space Space");
    EXPECT_EQ(bindingOf(3), "");
    EXPECT_EQ(bindingOf(2), "CAJA1") << "whoever came first after the reload is left alone";
    // Noted before the second burst, so that the check afterwards holds whatever binding the
    // sample data gives user 4.
    const QString next = bindingOf(4);
    pressWithoutPause("Return Return");
    EXPECT_EQ(bindingOf(2), "") << "Enter on the button clears once as well";
    EXPECT_EQ(bindingOf(4), next);
}

TEST_P(HurriedUser, AnEnterRightAfterASortChoosesNothing)
{
    QString chosen;
    open([&] { screens.wselpues(chosen); });
    clickHeader(1);
    // Sent directly after the click on the header, with no time for the new order to be seen. The
    // Return pressed later does choose.
    act([this] { sendKey(Qt::Key_Return, {}, "\r"); });
    EXPECT_EQ(form() + chosen, "CW441") << "the rows had only just moved";
    press("Return");
    EXPECT_TRUE(hasReturned());
    EXPECT_FALSE(chosen.isEmpty());
}

TEST_P(HurriedUser, ConfirmingANewRecordTwiceInsertsItOnce)
{
    const struct {
        Command program;
        QStringList values;
        QString table;
    } cases[] = {
        {[this] { tusuari(app, 50); }, {"ñandú"}, "USUARI"},
        {[this] { screens.tlogin(); }, {"CAJA9", "Caja nueva", "1"}, "LOGIN"},
        {[this] { screens.tsucurs(0, TrnMode::INS); }, {"20", "durazno"}, "SUCU"},
    };
    int rings = 0;
    // A counter takes the bell's place, so that a dropped key can be checked by number.
    act([&rings] { MainWindow::current().input().setBell([&rings] { ++rings; }); });
    for (const auto& [program, values, table] : cases) {
        const int before = count(table);
        open(program);
        fillIn(values);
        pressWithoutPause("Alt+C Alt+C");
        EXPECT_EQ(count(table), before + 1) << table.toStdString();
        // The exchange reads the counter and sets it back to 0 for the next case.
        EXPECT_EQ(inspect([&rings](MainWindow&) { return std::exchange(rings, 0); }), 1)
            << "the bell tells that the second one was dropped";
        while (!hasReturned())
            press("Esc");
    }
    // A second confirmation that reached an emptied screen could leave a row with key 0 or ''.
    // Adding the three counts checks all the tables at once.
    EXPECT_EQ(count("USUARI WHERE UsuaCod = 0") + count("LOGIN WHERE LogiWkSt = ''") +
                  count("SUCU WHERE SucuCod = 0"),
              0);
}

TEST_P(HurriedUser, TheEnterThatChoseInAListDoesNotConfirmTheScreenBeneath)
{
    // The whole row is kept as text, so that a change to any column shows, not just one to the
    // branch.
    const QString before = database.lines("SELECT * FROM USUARI WHERE UsuaCod = 11").join(u'\n');
    open([this] { tusuari(app, 11); });
    press("Tab Tab Tab Tab Tab F4");
    EXPECT_EQ(form(), "CW34");
    // Down moves to a branch and the first Return chooses it, which closes the list. The second
    // arrives over the users screen and must not confirm it. The "CT1492" expected below is the
    // form CT149 followed by branch 2.
    pressWithoutPause("Down Return Return");
    EXPECT_EQ(form() + text(userBranch), "CT1492") << "the branch is chosen";
    EXPECT_EQ(database.lines("SELECT * FROM USUARI WHERE UsuaCod = 11").join(u'\n'), before)
        << "but not confirmed";
    press("Alt+C");
    EXPECT_EQ(database.value("SELECT UsuaDefSuc FROM USUARI WHERE UsuaCod = 11").toString(), "2");
}

TEST_P(HurriedUser, AValuePickedFromAListIsGuardedAndWrittenLikeATypedOne)
{
    const struct {
        Command program;
        QString toList;
        QString field;
        QString stored;
        /// Whether Confirm reads the key again, which asks once more. A pinned key is not read again.
        bool askedAgain;
    } cases[] = {
        {[this] { tusuari(app, 11); }, "Tab Tab Tab Tab Tab F4", userBranch,
         "SELECT UsuaDefSuc FROM USUARI WHERE UsuaCod = 11", false},
        {[this] { screens.tlogin(); }, "Tab Tab F4", "CT139A175",
         "SELECT SucuCod FROM LOGIN WHERE LogiWkSt = 'CAJA1'", true},
    };
    for (const auto& [program, toList, field, stored, askedAgain] : cases) {
        open(program);
        press(toList);
        press("Down Return");
        const QString picked = text(field);
        // Were the picked value equal to the stored one, there would be no change to discard and
        // the test would prove nothing.
        ASSERT_NE(picked, database.value(stored).toString());
        press("F8");
        EXPECT_EQ(answer("No"), discard) << field.toStdString();
        EXPECT_EQ(text(field), picked);
        press("Alt+C");
        if (askedAgain) {
            // No means that the changes are kept, so the confirmation goes on and writes the
            // picked value.
            EXPECT_EQ(answer("No"), discard);
        }
        EXPECT_EQ(database.value(stored).toString(), picked) << field.toStdString();
        while (!hasReturned())
            press("Esc");
    }
}

TEST_P(HurriedUser, KeysThatTheProgramTypesAreItsOwnAndNotHeldBack)
{
    open([this] { tusuari(app, 50); });
    std::optional<zelvtimer> timer;
    act([&] { timer.emplace().start("Nuevo{TAB}{ALT+C}", 1); });
    // The timer's keys arrive on their own, so the test looks for the new row every 20 ms, for at
    // most 30 seconds.
    for (const QDeadlineTimer limit{30'000}; !limit.hasExpired() && count("USUARI WHERE UsuaCod = 50") == 0;)
        QThread::msleep(20);
    act([&] { timer.reset(); });
    EXPECT_EQ(database.value("SELECT UsuaNom FROM USUARI WHERE UsuaCod = 50").toString(), "NUEVO");
}

/// The same, with a second console on the same database.
class HurriedUserBeside : public ConsoleOnPostgres {};

TEST_F(HurriedUserBeside, ATransactionClosedOverAnotherLeavesTheOthersLock)
{
    const struct {
        Command program;
        QString toBranchList;
        QString table;
        QString row;
    } cases[] = {
        {[this] { tusuari(app, 11); }, "Tab Tab Tab Tab Tab F4", "USUARI", "UsuaCod = 11"},
        {[this] { screens.tlogin(); }, "Tab Tab F4", "LOGIN", "LogiWkSt = 'CAJA1'"},
    };
    for (const auto& [program, toBranchList, table, row] : cases) {
        open(program);
        press(toBranchList);
        EXPECT_EQ(form(), "CW34");
        // F6 opens the branch screen, a transaction of its own, over the list. Closing it with Esc
        // must not release the row that the lowest screen holds.
        press("F6");
        EXPECT_EQ(form(), "CT54");
        press("Esc");
        EXPECT_EQ(form(), "CW34");
        // False means that the second console could not take the row, so the first still has it
        // locked.
        EXPECT_FALSE(otherLocks(table, row)) << table.toStdString();
        // Ends the second console's own transaction, so that it does not disturb the look at the
        // table's locks below.
        otherCommits();
        while (!hasReturned())
            press("Esc");
        EXPECT_TRUE(isFree(table)) << "the outermost transaction leaves no lock behind";
    }
}

TEST_F(HurriedUserBeside, AnInsertRefusedForAnotherConsolesRowKeepsTheInput)
{
    // The row is left uncommitted, so the first console does not see it when key 70 is read and
    // goes into insert mode. The clash appears only on confirming.
    otherWrites("INSERT INTO ESCALA (EscaCod, EscaDes, EscaHFech, EscaDFech) VALUES (70, 'De la otra', "
                "'2026-01-01', '2026-12-31')");
    open([this] { screens.tescala(0); });
    type("70");
    press("Tab");
    EXPECT_EQ(mode(), "Insertar");
    fillIn({"Mía", "010126"});
    type("311226");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    press("Return");
    EXPECT_EQ(box(), "Ya existe el registro") << "the insert is tried again, not a blank row";
    answer();
    EXPECT_EQ(text(scaleDescription) + mode(), "MíaInsertar");

    // Once committed, the row is visible to the first console, and reading key 70 again finds it.
    otherCommits();
    press("F8");
    EXPECT_EQ(answer("No"), discard) << "the refused input is still unsaved";
    press("Tab");
    EXPECT_EQ(answer("Sí"), discard)
        << "the stored row takes the input's place only when the user lets it go";
    EXPECT_EQ(text(scaleDescription) + mode(), "De la otraModificar");
    EXPECT_EQ(database.value("SELECT EscaDes FROM ESCALA WHERE EscaCod = 70").toString(), "De la otra");
}

TEST_F(HurriedUserBeside, KeysTypedAfterAKeyThatIsRefusedAreDroppedWithTheBell)
{
    // Both rows stay locked through all three cases, as the second console does not commit in this
    // test.
    ASSERT_TRUE(otherLocks("LOGIN", "LogiWkSt = 'CAJA2'"));
    ASSERT_TRUE(otherLocks("ESCALON", "EscaCod = 2 AND Escalon = 1"));
    const struct {
        const char* refused;
        Command program;
        QString toField;
        QString typed;
        QString refusal;
        // A function, because it has to be read after the refusal has been answered.
        std::function<QString()> shown;
        // Several readings joined into one. In the first case they are the focused field
        // CT139A199, the refused key CAJA2 still in it, and the description still that of CAJA1,
        // without the typed NUE.
        QString expected;
    } cases[] = {
        {"a key that another console holds", [this] { screens.tlogin(); }, "Ctrl+A", "C A J A 2 Tab N U E",
         "Registro reservado por otro",
         [this] { return focus() + text("CT139A199").trimmed() + text("CT139A714"); },
         "CT139A199CAJA2CAJA 1 DEL SALÓN"},
        {"a value that the field's check refuses", [this] { tusuari(app, 2); }, "Tab Tab Tab Tab",
         "9 Tab 4 Tab", R"(No existe "Escalon"..)", [this] { return focus() + text("CT149A3249").trimmed(); },
         "CT149A32499,00"},
        {"a step that another console holds", [this] { screens.tescala(2); }, "Tab Tab Tab Tab", "5 , 5",
         "Registro reservado por otro", [this] { return rows().first(); }, "1,00|0,00|48000|1200"},
    };
    int rings = 0;
    act([&rings] { MainWindow::current().input().setBell([&rings] { ++rings; }); });
    for (const auto& [refused, program, toField, typed, refusal, shown, expected] : cases) {
        SCOPED_TRACE(refused);
        open(program);
        press(toField);
        // In the second case the check refuses 9 at the first Tab. The focus stays and the field
        // shows 9,00, so the 4 typed after it went nowhere.
        pressWithoutPause(typed);
        EXPECT_EQ(answer(), refusal);
        EXPECT_EQ(shown(), expected) << "the keys typed after the refused one are gone";
        // Several keys may be dropped, but the bell rings once for the burst.
        EXPECT_EQ(inspect([&rings](MainWindow&) { return std::exchange(rings, 0); }), 1);
        EXPECT_EQ(box(), "");
        while (!hasReturned())
            press("Esc");
    }
}

} // namespace
} // namespace vardel::test
