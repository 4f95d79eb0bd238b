/*
 * Drives the workstation screen, tlogin, and the selection list, wselpues, that can open it. Tests
 * type into the key, description and branch fields, then compare the screen with the rows of
 * LOGIN. Leaving the key field reads the record, which decides between inserting and modifying
 * and, on PostgreSQL, takes the lock. The lock tests use a second connection to hold or insert the
 * same key.
 */
#include "support/console.h"
#include "support/on_both_engines.h"

namespace vardel::test {
namespace {

constexpr auto code = "CT139A199";
constexpr auto description = "CT139A714";
constexpr auto branch = "CT139A175";
constexpr auto branchName = "CT139A176";

class Workstations : public ConsoleOnBothEngines {};
RUN_ON_BOTH_ENGINES(Workstations);
using WorkstationLocks = ConsoleOnPostgres;

TEST_P(Workstations, ANewOneNeedsAnExistingBranchAndIsThenListed)
{
    // Outlives the list, which puts the chosen key here when it closes.
    QString chosen;
    open([&] { screens.wselpues(chosen); });
    click("Agregar");
    EXPECT_EQ(text(code) + text(branchName) + mode(), "CAJA1CASA CENTRALModificar");

    // The screen opened on CAJA1 to modify it; an unknown key turns it to inserting and clears the
    // branch name.
    fillIn({"Bodega", "La de «prueba»"});
    EXPECT_EQ(text(branchName) + mode(), "Insertar");
    press("Alt+C");
    EXPECT_EQ(answer(), R"(No existe "Sucursal"..)");
    EXPECT_EQ(focus(), branch);

    // The list returns only the number. The name appears once the field is left, which the click
    // below does.
    press("F4 Down Return");
    EXPECT_EQ(text(branch) + text(branchName), "2");
    click("CT139A1751");
    EXPECT_EQ(text(branchName), "POCITOS");
    press("Return");
    EXPECT_EQ(database.lines("SELECT LogiWkSt, WkStDesc, SucuCod, WkstRemoto, WkstUsua, Cod_sector, "
                             "WkStFProPa FROM LOGIN WHERE LogiWkSt = 'Bodega'"),
              list("Bodega|La de «prueba»|2|S|0|0|"));
    EXPECT_EQ(focus() + text(code) + mode(), QString{code} + "Insertar");

    press("Esc Return");
    // The key comes back padded to 10 characters.
    EXPECT_EQ(chosen, "Bodega    ");
}

TEST_P(Workstations, AnUpdateLeavesTheOtherProgramsColumnsAlone)
{
    // Columns kept by other programs, with quotes, blanks and a backslash in them. Comparing the
    // whole row shows that only the description was written.
    database.run("UPDATE LOGIN SET WKstModulo = 'VTA', WkstDNro = 9999999, WksSeNr = ' ñ''%', WkstRemoto = "
                 "'x', Cod_sector = 4, "
                 "WkstDGIPat = 'd:\\cfe' WHERE LogiWkSt = 'CAJA1'");
    std::vector<Row> expected = database.query("SELECT * FROM LOGIN WHERE LogiWkSt = 'CAJA1'");
    expected[0].set("WkStDesc", "Otra");
    open([&] { screens.tlogin(); });
    fillIn({"", "Otra", "", ""});
    EXPECT_EQ(database.query("SELECT * FROM LOGIN WHERE LogiWkSt = 'CAJA1'"), expected);
    EXPECT_EQ(text(description) + mode(), "OtraModificar");
}

TEST_P(Workstations, NavigationFollowsTheDatabasesOrderWhateverTheCase)
{
    database.run("INSERT INTO LOGIN (LogiWkSt, SucuCod) VALUES ('bodega', 1)");
    // The expected order is read from the database, because where 'bodega' falls among the
    // capitals depends on its sorting rules.
    const QStringList keys = database.lines("SELECT LogiWkSt FROM LOGIN ORDER BY LogiWkSt");
    open([&] { screens.tlogin(); });
    for (const QString& key : keys) {
        EXPECT_EQ(text(code), key);
        // Also clicked on the last key, where it must stay: the way back starts by expecting that
        // key again.
        click("cCT139B11");
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        EXPECT_EQ(text(code), *key);
        press("F7");
    }
}

TEST_P(Workstations, TheThreeChecksRefuseInTheirOrder)
{
    // References pile up on TALLER, and each new one must win over those before it. The third
    // refusal reads Auditoria although the KVENTA row is still there, so KAUDTO is checked first
    // and AUDITO last.
    for (const auto& [table, refusal] :
         {std::pair{"AUDITO", "Auditoria"}, {"KVENTA", "informix.kventa"}, {"KAUDTO", "Auditoria"}}) {
        database.run(QString("INSERT INTO %1 (LogiWkSt) VALUES ('TALLER')").arg(table));
        open([&] { screens.tlogin(); });
        press("Ctrl+End");
        click("cCT139B5");
        EXPECT_EQ(answer(), QString("Eliminación no válida, hay información en  %1 ").arg(refusal));
        press("Esc");
    }
    open([&] { screens.tlogin(); });
    type("PIRIA1");
    click("cCT139B5");
    answer("Sí");
    // After a deletion the screen goes on to the next key.
    EXPECT_EQ(text(code), "POCITOS1");
    EXPECT_EQ(database.lines("SELECT LogiWkSt FROM LOGIN WHERE LogiWkSt IN ('PIRIA1', 'TALLER')"),
              list("TALLER"));
}

TEST_F(WorkstationLocks, ALockedKeyKeepsTheFocusAndClosingEndsTheScreensLocks)
{
    open([&] { screens.tlogin(); });
    ASSERT_TRUE(otherLocks("LOGIN", "LogiWkSt = 'CAJA1'"));
    // Leaving the key field is what asks for the lock.
    click(description);
    EXPECT_EQ(answer(), "Registro reservado por otro");
    EXPECT_EQ(focus(), code);
    otherCommits();
    press("Tab");
    // The screen now holds the row itself, until it is closed.
    EXPECT_FALSE(isFree("LOGIN"));
    click("closeBox");
    EXPECT_TRUE(isFree("LOGIN"));
}

TEST_F(WorkstationLocks, OfTwoWorkstationsInsertingOneKeyTheLaterKeepsItsInputUntilItLetsItGo)
{
    open([&] { screens.tlogin(); });
    fillIn({"NUEVO", "La mía", "1"});
    // Stored after the screen had found the key free, so the refusal comes only with the insert.
    database.run("INSERT INTO LOGIN (LogiWkSt, WkStDesc, SucuCod) VALUES ('NUEVO', 'La suya', 2)");
    press("Tab");
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(text(description).trimmed() + mode() + focus(), "La míaInsertarCT139A1751");

    press("Tab");
    // No keeps the typed values, and the insert is then refused again. Sí below drops them and
    // loads the stored record to be modified.
    EXPECT_EQ(answer("No"), "¿Descarta modificaciones? (S/N)") << "the key is read again on the way on";
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(text(description).trimmed() + mode(), "La míaInsertar");
    press("Tab");
    EXPECT_EQ(answer("Sí"), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(text(description).trimmed() + mode(), "La suyaModificar");
    EXPECT_EQ(database.lines("SELECT WkStDesc, SucuCod FROM LOGIN WHERE LogiWkSt = 'NUEVO'"),
              list("La suya|2"));
}

} // namespace
} // namespace vardel::test
