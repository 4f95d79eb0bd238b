/*
 * Plays a user at the form CT149, which edits the table USUARI, and compares what the screen shows
 * with what is stored. A test opens the form with edit, works it by keys and clicks, and reads the
 * table through the database's separate connection, which sees only committed data. A user number
 * other than 0 pins the form to that user, while 0 leaves the code to be typed. The lock tests add
 * another connection that holds rows.
 */
#include "lib/text/password_scramble.h"
#include "support/console.h"
#include "support/on_both_engines.h"
#include "users/user_transaction.h"

namespace vardel::test {
namespace {

// Object names of the form's controls, by which the driver finds them. The tests also compare them
// with focus() and selected().
constexpr auto code = "CT149A481";
constexpr auto name = "CT149A645";
constexpr auto scale = "CT149A3248";
constexpr auto step = "CT149A3249";
constexpr auto branch = "CT149A3288";
constexpr auto deleteButton = "cCT149B5";
constexpr auto discard = "¿Descarta modificaciones? (S/N)";
constexpr auto reserved = "Registro reservado por otro";

template <typename Base>
class WithUsers : public Base {
protected:
    // open returns when the form first waits for input, or when tusuari has already returned, as
    // it does for a user held by another. The base depends on a template parameter, so its members
    // need "this->".
    void edit(int user)
    {
        this->open([this, user] { tusuari(this->app, user); });
    }
    // Gives an empty text when there is no such user, which is how the tests tell that a row is
    // gone.
    QString stored(int user, const QString& columns = "UsuaNom")
    {
        return this->database
            .lines(QString("SELECT %1 FROM USUARI WHERE UsuaCod = %2").arg(columns).arg(user))
            .join(u'\n');
    }
};

// TEST_P bodies of this fixture run on both engines. Those of UserLocks run on PostgreSQL alone.
class UserEdits : public WithUsers<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(UserEdits);
using Users = WithUsers<Console>;
using UserLocks = WithUsers<ConsoleOnPostgres>;

TEST_P(UserEdits, TabOutOfTheLastFieldWritesAndCommitsAndCarriesTheRest)
{
    // Gives the columns that this test does not type into values that stand out, so that a write
    // that reset them would show.
    database.run("UPDATE USUARI SET UsuaNoLogi = 'N', UsuaWkSt = 'UN PUESTO MUY LARGO' WHERE UsuaCod = 12");
    const QString carried = "UsuaPwd, UsuaNoLogi, UsuaFecBaj, UsuaPwdFec, UsuaWkSt";
    const QString before = stored(12, carried);
    edit(12);
    EXPECT_EQ(mode(), "Modificar");
    EXPECT_EQ(focus(), name);
    // The Tab after 998 leaves the last field, and that alone writes. The name is stored in
    // capitals but the Windows-style name as typed, and 1,5 typed with a comma reads back as 1.5.
    fillIn({"o'neíl", "", "Dom\\oneil", "1", "1,5", "998"});
    EXPECT_EQ(stored(12, "UsuaNom, UsuaWNom, EscaCod, Escalon, UsuaDefSuc"), "O'NEÍL|Dom\\oneil|1|1.5|998");
    EXPECT_EQ(stored(12, carried), before);
    EXPECT_EQ(focus(), name);
    EXPECT_EQ(box(), "");
}

TEST_P(UserEdits, ANewUserGetsTheNameAsPasswordAndReleasesThePin)
{
    edit(50);
    EXPECT_EQ(mode(), "Insertar");
    fillIn({"ñandú"});
    press("Space Alt+C");
    EXPECT_EQ(database.value("SELECT UsuaPwd FROM USUARI WHERE UsuaCod = 50"), encripta("ÑANDÚ"));
    EXPECT_EQ(stored(50, "UsuaNom, UsuaNoLogi, UsuaFecBaj, UsuaWkSt"), "ÑANDÚ|S|  /  /  |");
    // Once written, the form is ready for another new user: the code is 0, the name is empty and
    // the focus is on the code, which was pinned to 50 before.
    EXPECT_EQ(focus() + mode() + text(code) + text(name), QString{code} + "Insertar0");
}

TEST_P(UserEdits, TheElevenChecksRefuseInTheirOrder)
{
    const std::tuple<const char*, const char*, const char*> references[] = {
        {"CDOCUM", "CDocuCoUsu", "Comprobante de Compra"},
        {"CDOCUM", "CDocuApUsu", "Comprobante de Compra"},
        {"CUPONES", "CupUCod", "Cupones"},
        {"TRASIE", "RasiUsuaCo", "Trasiego"},
        {"KAUDTO", "UsuaCod", "Auditoria"},
        {"CAMPCALL", "UsuaCod", "Llamadas en Campaña"},
        {"GESTOR", "UsuaCod", "Gestoria"},
        {"KSESION", "UsuaCod", "informix.ksesion"},
        {"CABAST", "UsuaCod", "CabAsto"},
        {"AUDITO", "UsuaCod", "Auditoria"},
        {"RIGHTS", "UsuaCod", "Permiso"},
    };
    // From the last to the first, so that each new reference must win over all that are there already.
    for (auto reference = std::rbegin(references); reference != std::rend(references); ++reference) {
        const auto [table, column, description] = *reference;
        // Both CDOCUM columns give the same message, so the table is emptied before each of them.
        // Otherwise the row for CDocuApUsu could answer in place of the check on CDocuCoUsu. For
        // the other tables the statement changes nothing.
        database.run(QString{table} == "CDOCUM" ? "DELETE FROM CDOCUM" : "SELECT 1");
        database.run(QString("INSERT INTO %1 (%2) VALUES (11)").arg(table, column));
        edit(11);
        click(deleteButton);
        EXPECT_EQ(answer(), QString("Eliminación no válida, hay información en  %1 ").arg(description))
            << column;
        EXPECT_EQ(mode(), "Modificar");
        press("Esc");
    }
    EXPECT_EQ(stored(11), "ANDRÉS");
}

TEST_P(UserEdits, InputIsNeverEmptiedForAKeyWithoutARowUnasked)
{
    SCOPED_TRACE("a user deleted elsewhere since the screen showed it becomes a new user");
    edit(11);
    // Writing first commits and lets go of the row, so that the other connection can delete it
    // below.
    press("Alt+C");
    type("perdido");
    database.run("DELETE FROM USUARI WHERE UsuaCod = 11");
    press("Alt+C");
    EXPECT_EQ(answer(), "No se encontró el registro");
    EXPECT_EQ(text(name) + focus(), QString{"PERDIDO"} + branch);
    // The first attempt reported the missing row and kept the input; the second inserts it. The
    // stored "apena" was not typed here: it comes from what the screen still held of the old row.
    press("Alt+C");
    EXPECT_EQ(box(), "");
    EXPECT_EQ(stored(11, "UsuaNom, UsuaWNom"), "PERDIDO|apena");
    press("Esc");

    SCOPED_TRACE("another key over a change");
    edit(0);
    fillIn({"2", "cambio"});
    click(code);
    fillIn({"70"});
    // Refusing puts the old key 2 back beside the changed name. Accepting, further down, goes to
    // 70, which has no row and so starts empty.
    EXPECT_EQ(answer("No"), discard);
    EXPECT_EQ(text(code) + text(name) + mode(), "2CAMBIOModificar");
    click(code);
    fillIn({"70"});
    EXPECT_EQ(answer("Sí"), discard);
    EXPECT_EQ(text(code) + text(name).trimmed() + mode(), "70Insertar");

    SCOPED_TRACE("another key for a new user");
    fillIn({"nuevo"});
    click(code);
    fillIn({"71"});
    // Neither 70 nor 71 has a row, so the name typed for 70 moves to 71 without a question, and
    // only 71 is stored.
    EXPECT_EQ(box(), "");
    EXPECT_EQ(text(name) + mode(), "NUEVOInsertar");
    press("Alt+C");
    EXPECT_EQ(stored(71), "NUEVO");
    EXPECT_EQ(stored(70), "");
}

TEST_F(Users, DeletionAsksFirstAndThenShowsWhatFollows)
{
    edit(10);
    type("otro");
    click(deleteButton);
    EXPECT_EQ(box() + mode(), "Realmente desea eliminar estos datos?Eliminar");
    // Return takes the default button. The row is shown as stored again, so the unsaved "otro" is
    // gone.
    press("Return");
    EXPECT_EQ(text(name) + mode(), "VALENTINAModificar") << "No is the default";

    click(deleteButton);
    answer("Sí");
    EXPECT_EQ(stored(10), "");
    EXPECT_EQ(text(code) + text(name) + mode(), "10Insertar") << "the pinned code stays";
    press("Esc");

    edit(11);
    // F8 moves from 11 to 12. Deleting 12 shows 13, and deleting 13, the last user, leaves code 0
    // in insert mode. Of the users from 10 on, 11 alone remains.
    press("F8");
    chooseMenu("Acciones", "Eliminar");
    answer("Sí");
    EXPECT_EQ(text(name) + mode(), "TABARÉModificar");
    click(deleteButton);
    answer("Sí");
    EXPECT_EQ(text(code) + mode(), "0Insertar");
    EXPECT_EQ(database.lines("SELECT UsuaCod FROM USUARI WHERE UsuaCod >= 10"), list("11"));
}

TEST_F(Users, AStepThatTheScaleLacksIsRefusedAlsoWhereItCannotBeTyped)
{
    edit(2);
    click(step);
    type("7");
    press("Alt+C");
    EXPECT_EQ(answer(), R"(No existe "Escalon"..)");
    EXPECT_EQ(focus(), step);
    press("Esc");
    EXPECT_EQ(stored(2, "Escalon"), "1");

    // Puts the missing step straight into the row, since this part is about a user at whose log-on
    // the field cannot be typed in.
    database.run("UPDATE USUARI SET Escalon = 7 WHERE UsuaCod = 2");
    logOn(3);
    edit(2);
    click("Prompt3248");
    // The form in front is still CT149, so the prompt has opened no list. The check must then come
    // from tabbing through the fields.
    EXPECT_EQ(form(), "CT149");
    press("Tab Tab Tab");
    EXPECT_EQ(answer(), R"(No existe "Escalon"..)");
    EXPECT_EQ(focus(), "CT149A3287");
}

TEST_F(Users, PromptsFillTheirFields)
{
    edit(2);
    // F4 on the name opens nothing. On the scale, step and branch it opens a list, where Ctrl+End
    // takes the last row, one Down the second and two the third.
    press("F4");
    EXPECT_EQ(form(), "CT149");
    click("Prompt3248");
    press("Ctrl+End Return Tab F4 Down Return Tab F4 Down Down Return");
    EXPECT_EQ(text(scale) + "|" + text(step) + "|" + text(branch), "3|2.00|3");
    press("F4 Esc");
    // Tab out of the branch, the last field, writes all three values. The 4 typed here replaces
    // the 3 picked from the list.
    fillIn({"4"});
    EXPECT_EQ(stored(2, "EscaCod, Escalon, UsuaDefSuc"), "3|2|4");
}

TEST_F(Users, NavigationEndsThePinAndGuardsUnsavedInput)
{
    edit(3);
    type("cambio");
    press("F8");
    EXPECT_EQ(answer("No"), discard);
    EXPECT_EQ(text(code) + text(name), "3CAMBIO");
    press("F8");
    answer("Sí");
    EXPECT_EQ(focus(), code);

    // The order matters, as each move starts where the one before ended. F8 at the last user, 13,
    // and Ctrl+PgUp at the first, 1, stay where they are.
    const std::pair<const char*, const char*> moves[] = {{"Ctrl+End", "13"}, {"F8", "13"},
                                                         {"F7", "12"},       {"Ctrl+Home", "1"},
                                                         {"Ctrl+PgUp", "1"}, {"Ctrl+PgDown", "2"}};
    for (const auto& [key, user] : moves) {
        press(key);
        EXPECT_EQ(text(code), user) << key;
    }
    // The empty value passes over the code and leaves it at 2. User 3 still has his old name, as
    // the change to him was discarded.
    fillIn({"", "dos"});
    press("Alt+C");
    EXPECT_EQ(stored(2) + stored(3), "DOSJOSÉ");
}

TEST_F(Users, AnotherKeyOverUnsavedInputAsksFirst)
{
    edit(0);
    fillIn({"2", "cambio"});
    click(code);
    fillIn({"3"});
    EXPECT_EQ(answer("No"), discard);
    EXPECT_EQ(text(code) + text(name), "2CAMBIO");

    click("cCT149B9");
    // The list starts at its first row, so three times Down picks the fourth, user 4.
    press("Down Down Down Return");
    EXPECT_EQ(text(code) + text(name), "4NÚÑEZ");
}

TEST_F(Users, OnlyTheFocusedFieldLooksSelected)
{
    edit(3);
    click("cCT149B9");
    press("Down Return");
    EXPECT_EQ(focus() + text(name), QString{code} + "MARÍA");
    EXPECT_EQ(selected(), list(code)) << "after a list";

    press("Tab");
    type("cambio");
    press("Tab Tab F8");
    EXPECT_EQ(answer("Sí"), discard);
    EXPECT_EQ(selected(), list(code)) << "after a discard";
}

TEST_F(Users, InputForANewUserSurvivesADeclinedDiscard)
{
    edit(0);
    fillIn({"60", "nuevo"});
    press("F8");
    answer("No");
    press("Alt+C");
    EXPECT_EQ(stored(60), "NUEVO");

    press("Ctrl+End");
    // Ctrl+End goes to user 13 from an existing user, but after an insertion the form stays at an
    // empty new one.
    EXPECT_EQ(text(code) + mode(), "0Insertar") << "navigation keeps the mode";
}

TEST_F(UserLocks, AUserHeldElsewhereCannotBeOpened)
{
    ASSERT_TRUE(otherLocks("USUARI", "UsuaCod = 2"));
    edit(2);
    EXPECT_EQ(boxTitle(), "Usuarios");
    // The message comes before any input, and the program ends once it is answered.
    EXPECT_EQ(answer(), reserved);
    EXPECT_TRUE(hasReturned());
}

TEST_F(UserLocks, TheLockLastsFromTheKeyReadToTheCommit)
{
    edit(2);
    EXPECT_FALSE(isFree("USUARI"));
    // Writing frees the row although the form stays open on it. F8 alone would only show the next
    // user; Tab out of the code reads the key and locks the row again.
    press("Alt+C");
    EXPECT_TRUE(isFree("USUARI"));
    press("F8 Tab");
    EXPECT_FALSE(isFree("USUARI"));
    requestEnd();
    EXPECT_TRUE(isFree("USUARI"));
}

TEST_F(UserLocks, AnUpdateThatFailsSaysSoAndKeepsTheInput)
{
    edit(11);
    // Writing first frees the row; while the form held it, the other connection could not take the
    // lock.
    press("Alt+C");
    type("nuevo");
    ASSERT_TRUE(otherLocks("USUARI", "UsuaCod = 11"));
    press("Alt+C");
    EXPECT_EQ(answer(), reserved);
    EXPECT_EQ(text(name), "NUEVO");

    otherCommits();
    database.run("UPDATE USUARI SET UsuaWkSt = 'TALLER', UsuaDefSuc = 4 WHERE UsuaCod = 11");
    // The form still shows the old branch, yet the 4 set elsewhere survives: an untouched field is
    // not written over a newer value.
    press("Alt+C");
    EXPECT_EQ(stored(11, "UsuaNom, UsuaWkSt, UsuaDefSuc"), "NUEVO|TALLER|4")
        << "the other program's change stays";

    type("perdido");
    database.run("DELETE FROM USUARI WHERE UsuaCod = 11");
    press("Alt+C");
    EXPECT_EQ(answer(), "No se encontró el registro");
    EXPECT_EQ(text(name), "PERDIDO");
}

TEST_F(UserLocks, AHeldRowIsNotDeletedAndAVanishedOneMovesTheScreenOn)
{
    edit(9);
    // F8 shows user 10 without locking him, so the other connection can take the row.
    press("F8");
    ASSERT_TRUE(otherLocks("USUARI", "UsuaCod = 10"));
    click(deleteButton);
    EXPECT_EQ(answer(), reserved);
    EXPECT_EQ(mode() + focus(), QString{"Eliminar"} + code);

    otherCommits();
    database.run("DELETE FROM USUARI WHERE UsuaCod = 10");
    click(deleteButton);
    EXPECT_EQ(answer("Sí"), "Realmente desea eliminar estos datos?");
    // The deletion finds no row 10 and moves on to 11. The last check makes sure that the
    // confirmation given for 10 did not delete 11.
    EXPECT_EQ(text(code) + text(name) + mode(), "11ANDRÉSModificar");
    press("Esc");
    EXPECT_EQ(stored(11), "ANDRÉS");
}

TEST_F(UserLocks, AHeldRowAtTheDeletionClosesAPinnedUser)
{
    edit(10);
    press("Alt+C");
    ASSERT_TRUE(otherLocks("USUARI", "UsuaCod = 10"));
    click(deleteButton);
    EXPECT_EQ(answer(), reserved);
    // With the user pinned there is no other row to go to, so the second refusal ends the program,
    // as at opening.
    EXPECT_EQ(answer(), reserved) << "the pinned key is read again at once";
    EXPECT_TRUE(hasReturned());
    otherCommits();
    EXPECT_EQ(stored(10), "VALENTINA");
}

} // namespace
} // namespace vardel::test
