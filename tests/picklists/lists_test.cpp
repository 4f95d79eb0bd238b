/*
 * Operates the selection lists as a user would, with keys, clicks and filter fields, and checks
 * the value that ends up in the caller's variable. Each list is opened with a reference to that
 * variable, which is set beforehand to something recognisable, so that an untouched value can be
 * told from a written one. Filters take effect when the focus enters the grid, not while they are
 * typed. The first group runs on both engines and the second on a plain console.
 */
#include "support/console.h"
#include "support/on_both_engines.h"

namespace vardel::test {
namespace {

constexpr auto noRows = "No hay registros que cumplan la condición";

class Lists : public ConsoleOnBothEngines {};
RUN_ON_BOTH_ENGINES(Lists);

TEST_P(Lists, BranchFiltersApplyWhenTheFocusEntersTheGrid)
{
    int branch = 77;
    open([&] { screens.wselsucu(branch); });
    EXPECT_EQ(text("CW34V18"), "Ferretería El Ñandú S.R.L.");
    EXPECT_EQ(focus(), "CW34S14");

    click("CW34V17");
    fillIn({"3"});
    type("p");
    // `type` leaves the cursor in the field, so the grid still has its five rows. Return enters
    // the grid and applies both filters: codes from 3 up, and names beginning with p in either
    // case.
    EXPECT_EQ(rows().size(), 5);
    press("Return");
    EXPECT_EQ(rows(), list("3|PAYSANDÚ", "4|PIRIÁPOLIS", "5|PEÑAROL"));

    press("Shift+Tab");
    fillIn({"%ña"});
    EXPECT_EQ(rows(), list("5|PEÑAROL"));
    press("Return");
    EXPECT_EQ(branch, 5);
}

TEST_P(Lists, WorkstationFiltersAreOnlyData)
{
    QString workstation = "ANTES";
    open([&] { screens.wselpues(workstation); });
    click("CW441V17");
    // The underscore stands for one character, so it matches both the 1 and the 2.
    fillIn({"CAJ", "caja _ del"});
    EXPECT_EQ(rows(), list("CAJA1|CAJA 1 DEL SALÓN", "CAJA2|CAJA 2 DEL SALÓN"));

    click("CW441V16");
    fillIn({R"(' or ''='\)"});
    EXPECT_EQ(messageLine(), noRows);
    // Confirming a list without rows does write to the caller: ten blanks replace ANTES.
    press("Alt+C");
    EXPECT_EQ(workstation, "          ");
}

TEST_P(Lists, UsersAreListedByStatus)
{
    int user = 0;
    open([&] { screens.wselusua(user); });
    EXPECT_FALSE(isShown("Agregar"));
    click("CW442V16");
    fillIn({"11", "", ""});
    EXPECT_EQ(rows(), list("11|ANDRÉS", "13|TABARÉ"));
    // Going back to the status field, one step down and into the grid again lists the next status;
    // the third choice shows all three users.
    press("Shift+Tab Down Tab");
    EXPECT_EQ(rows(), list("12|BEGOÑA"));
    press("Shift+Tab Down Tab");
    EXPECT_EQ(rows().size(), 3);
    doubleClickCell(2, 1);
    EXPECT_EQ(user, 13);
}

TEST_P(Lists, StepsAreThoseOfOneScale)
{
    Decimal step = 9;
    open([&] { screens.wselescalon(3, step); });
    EXPECT_EQ(text("CW2537A3244"), "Depósito y logística");
    EXPECT_EQ(rows(), list("1.00|0.00", "2.00|4.75"));
    press("F8 F6");
    EXPECT_EQ(currentRow(), 1) << "Agregar does nothing here";
    click("Confirmar");
    EXPECT_EQ(step, 2);

    open([&] { screens.wselescalon(99, step); });
    EXPECT_EQ(text("CW2537A3248") + text("CW2537A3244"), "99");
    // An unknown scale has neither name nor steps, and Return then replaces the earlier 2 with 0.
    press("Return");
    EXPECT_EQ(step, 0);
}

using SelectionPanels = Console;

TEST_F(SelectionPanels, EveryOtherWayOutKeepsTheCallersValue)
{
    const Command waysOut[] = {[this] { press("Esc"); }, [this] { click("Salir"); },
                               [this] { click("closeBox"); }, [this] { chooseMenu("Acciones", "Cerrar"); },
                               [this] { press("Tab Tab Return"); }};
    for (const Command& leave : waysOut) {
        int scale = 77;
        open([&] { screens.wselesca(scale); });
        // Moves off the first row, so that a way out that wrongly took the current row would show.
        press("Down");
        leave();
        ASSERT_TRUE(hasReturned());
        EXPECT_EQ(scale, 77);
    }
}

TEST_F(SelectionPanels, AChangedFilterThatWasNotAppliedDoesNotChangeTheChoice)
{
    int branch = 0;
    open([&] { screens.wselsucu(branch); });
    press("Down Shift+Tab");
    type("nada");
    click("Confirmar");
    // The typed filter never reached the grid, so the second row of the unfiltered list is still
    // the one chosen.
    EXPECT_EQ(branch, 2);
}

TEST_F(SelectionPanels, RowsComeByThePageAndSortOnAHeaderClick)
{
    database.run("INSERT INTO SUCU (SucuCod, SucuNom) WITH RECURSIVE n (i) AS (SELECT 6 UNION ALL SELECT i + "
                 "1 FROM n WHERE i < 60) "
                 "SELECT i, 'S' || i FROM n");
    int branch = 0;
    open([&] { screens.wselsucu(branch); });
    // Five branches and the 55 added make 60, which arrive eleven at a time as the grid needs
    // them.
    EXPECT_EQ(rows().size(), 11);
    press("Down");
    EXPECT_EQ(rows().size(), 22);
    scrollGridToEnd();
    EXPECT_EQ(rows().size(), 33);

    clickHeader(1);
    EXPECT_EQ(rows().mid(0, 2), list("1|CASA CENTRAL", "3|PAYSANDÚ"));
    clickHeader(1);
    press("Ctrl+End");
    EXPECT_EQ(rows().size(), 60);
    // Names sort as text, so S9 comes above S60 in descending order. CASA CENTRAL is then last,
    // where Ctrl+End has put the cursor.
    EXPECT_EQ(rows().first(), "9|S9");
    press("Return");
    EXPECT_EQ(branch, 1);
}

TEST_F(SelectionPanels, TheRowLimitIsAnnouncedOnceALoad)
{
    database.run("INSERT INTO LOGIN (LogiWkSt) WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                 "n WHERE i < 9990) "
                 "SELECT 'W' || i FROM n");
    QString workstation;
    open([&] { screens.wselpues(workstation); });
    press("Ctrl+End");
    EXPECT_EQ(box(), "");
    // Rows count from 0, so this is row 10000: a list of exactly the limit raises no message.
    EXPECT_EQ(currentRow(), 9999);

    database.run("INSERT INTO LOGIN (LogiWkSt) VALUES ('Z')");
    press("F5 Ctrl+End");
    EXPECT_EQ(answer(), "Número de lineas excedió el límite de10000");
    // Reaching the end again within the same load does not repeat the message; F5 above had
    // started a new one.
    press("Ctrl+End Down");
    EXPECT_EQ(box(), "");
    EXPECT_EQ(currentRow(), 9999);
}

TEST_F(SelectionPanels, AListOverItselfIsItsOwnAndAgregarOpensNoSecondTransaction)
{
    QString workstation;
    open([&] { screens.wselpues(workstation); });
    press("F6");
    chooseMenu("Ver", "Seleccionar");
    EXPECT_EQ(form(), "CW441");
    press("F6");
    EXPECT_EQ(form(), "CW441");
    press("Down Down Return");
    EXPECT_EQ(text("CT139A199"), "CONTADURIA");
    press("Esc Down Return");
    // One Down from the first row gives CAJA2, so the moves made in the list on top did not shift
    // the row of the one below.
    EXPECT_EQ(workstation, "CAJA2     ");
}

} // namespace
} // namespace vardel::test
