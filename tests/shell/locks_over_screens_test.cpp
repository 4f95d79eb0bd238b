/*
 * Stacks screens in one console and probes from a second which rows are still locked. After a
 * nested write, a refusal, a move to another record or a deletion, the record on show must be
 * locked and those left behind must not be. The tests ask isLocked about one row and isFree about
 * a whole table, often while a box is still open, because a lock kept then would hold up other
 * consoles until someone answers.
 */
#include "support/console.h"
#include "users/user_transaction.h"

namespace vardel::test {
namespace {

constexpr auto userName = "CT149A645";
constexpr auto userCode = "CT149A481";
constexpr auto discard = "¿Descarta modificaciones? (S/N)";

/// Two consoles on one database: the second probes which rows the first holds locked.
class LocksOverScreens : public ConsoleOnPostgres {
protected:
    void leaveAll()
    {
        // Unsaved input makes Esc raise the discard question, and Sí lets the input go. Ten tries
        // bound the loop.
        for (int tries = 0; !hasReturned() && tries < 10; ++tries) {
            press("Esc");
            if (box() == discard)
                answer("Sí");
        }
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(hasReturned());
    }
};

TEST_F(LocksOverScreens, ANestedWriteLeavesTheRecordBeneathLocked)
{
    const struct {
        const char* name;
        Command program;
        Command steps;
        const char* table;
        const char* row;
    } cases[] = {
        {"a branch added over the users screen", [this] { tusuari(app, 2); },
         [this] {
             type("ZETA");
             press("Tab Tab Tab Tab Tab F4 F6");
             type("31");
             press("Tab");
             type("rivera");
             press("Alt+C Esc Esc");
         },
         "USUARI", "UsuaCod = 2"},
        {"a branch added over the workstation screen", [this] { screens.tlogin(); },
         [this] {
             press("Tab Tab F4 F6");
             type("32");
             press("Tab");
             type("rivera");
             press("Alt+C Esc Esc");
         },
         "LOGIN", "LogiWkSt = 'CAJA1'"},
        {"a scale written over the users screen", [this] { tusuari(app, 2); },
         [this] {
             press("Tab Tab Tab F4 F6 Tab");
             type("X");
             press("Alt+C Esc Esc");
         },
         "USUARI", "UsuaCod = 2"},
    };
    for (const auto& [name, program, steps, table, row] : cases) {
        SCOPED_TRACE(name);
        open(program);
        steps();
        // A box still open would mean that the steps stopped halfway, and the lock check would
        // prove nothing.
        ASSERT_EQ(box(), "");
        // The nested Alt+C commits, which ends the connection's locks on PostgreSQL, so the row
        // beneath must have been locked anew.
        EXPECT_TRUE(isLocked(table, row));
        leaveAll();
        EXPECT_TRUE(isFree(table));
    }
    // Shows that both branches were really written, and so that a nested commit took place.
    EXPECT_EQ(database.lines("SELECT SucuNom FROM SUCU WHERE SucuCod IN (31, 32) ORDER BY SucuCod"),
              list("RIVERA", "RIVERA"));
}

TEST_F(LocksOverScreens, TheInputBeneathSurvivesANestedWrite)
{
    open([this] { tusuari(app, 2); });
    type("ZETA");
    press("Tab Tab Tab Tab Tab F4 F6");
    type("33");
    press("Tab");
    type("rivera");
    press("Alt+C Esc Esc");
    EXPECT_EQ(text(userName), "ZETA");
    press("Alt+C");
    EXPECT_EQ(database.value("SELECT UsuaNom FROM USUARI WHERE UsuaCod = 2").toString(), "ZETA");
}

TEST_F(LocksOverScreens, AScaleMovedOnFromOverTheUsersScreenIsNoLongerLocked)
{
    open([this] { tusuari(app, 2); });
    press("Tab Tab Tab F4 F6 Tab");
    ASSERT_EQ(form(), "CT527");
    // F4 and F6 go from the scale field through its list to the scale screen, where Tab reads key
    // 1 and locks that row.
    ASSERT_TRUE(isLocked("ESCALA", "EscaCod = 1"));
    type("X");
    press("F8");
    EXPECT_EQ(answer("Sí"), discard);
    // F8 gives up scale 1 at once, though scale 2 is locked only when Tab reads its key.
    EXPECT_FALSE(isLocked("ESCALA", "EscaCod = 1"));
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 2"));
    press("Tab");
    EXPECT_TRUE(isLocked("ESCALA", "EscaCod = 2")) << "the record shown once its key is read";
    press("Esc Esc");
    EXPECT_EQ(form(), "CT149");
    EXPECT_TRUE(isFree("ESCALA"));
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 2"));
    leaveAll();
}

TEST_F(LocksOverScreens, ABranchRefusedAsExistingOverTheUsersScreenIsNotLeftLocked)
{
    open([this] { tusuari(app, 2); });
    press("Tab Tab Tab Tab Tab F4 F6");
    ASSERT_EQ(form(), "CT54");
    type("1");
    press("Tab");
    // Key 1 was read to find that it exists, but that must not leave its row locked.
    EXPECT_TRUE(isFree("SUCU")) << "while the box says why";
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_TRUE(isFree("SUCU"));
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 2"));
    leaveAll();
}

TEST_F(LocksOverScreens, AKeyRefusedAtTheDiscardQuestionIsNotLeftLocked)
{
    open([this] { tusuari(app, 2); });
    // F8 moves the key from 2 to 3, and Tab reads user 3, which locks that row.
    press("F8 Tab");
    ASSERT_EQ(text(userCode), "3");
    type("CAMBIO");
    press("Shift+Tab");
    ASSERT_EQ(focus(), userCode);
    // Key 6 is typed over user 3's unsaved name. Until the question is answered user 3 is still
    // the record being edited, so that row keeps its lock, and No puts the 3 back.
    type("6");
    press("Tab");
    ASSERT_EQ(box(), discard);
    EXPECT_FALSE(isLocked("USUARI", "UsuaCod = 6")) << "while the question waits";
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 3")) << "while the question waits";
    EXPECT_EQ(answer("No"), discard);
    EXPECT_EQ(text(userCode) + text(userName), "3CAMBIO");
    EXPECT_FALSE(isLocked("USUARI", "UsuaCod = 6"));
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 3"));
    leaveAll();
}

TEST_F(LocksOverScreens, ADeletionOfAnotherKeyThanTheRecordShownLetsThatRecordGo)
{
    open([this] { tusuari(app, 2); });
    press("F8 Tab");
    ASSERT_TRUE(isLocked("USUARI", "UsuaCod = 3"));
    press("Shift+Tab");
    ASSERT_EQ(focus(), userCode);
    type("4");
    // The button is clicked without leaving the key field by Tab, so the screen still holds user
    // 3's record under a typed 4. The deletion has to read user 4 itself, and the lock moves with
    // it.
    click("cCT149B5");
    // User 4 has an audit trail, which refuses the deletion.
    ASSERT_EQ(box(), "Eliminación no válida, hay información en  Auditoria ");
    EXPECT_EQ(text(userCode), "4");
    EXPECT_FALSE(isLocked("USUARI", "UsuaCod = 3")) << "while the box is open";
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 4")) << "while the box is open";
    answer();
    EXPECT_TRUE(isLocked("USUARI", "UsuaCod = 4"));
    leaveAll();
}

} // namespace
} // namespace vardel::test
