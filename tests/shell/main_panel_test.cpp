/*
 * Drives the main panel with keys and clicks, then checks both what the screen shows and what the
 * database holds. A fixture template adds the panel's start and a query of user bindings to the
 * console a test needs: both engines, the plain one, or PostgreSQL where locks matter. Data that
 * the panel reads as it starts must be in place before start(). Rows are compared as text with
 * bars between the cells, beginning with the typed option and the user's code, so "|2|" opens a
 * row with no option.
 */
#include "shell/main_panel.h"
#include "shell/main_program.h"
#include "support/console.h"
#include "support/on_both_engines.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace vardel::test {
namespace {

// The base is a parameter so that plain and engine-parameterised fixtures share these helpers.
// Names of a dependent base are not looked up by themselves, hence the "this->".
template <typename Base>
class WithMainPanel : public Base {
protected:
    void start()
    {
        this->open([this] { runMainPanel(this->app); });
    }
    // The text goes into the IN list as it stands, so it must be codes separated by commas. Rows
    // come back in the order of the codes, and a user without a workstation reads as "3|".
    QStringList bindings(const QString& users)
    {
        return this->database.lines("SELECT UsuaCod, UsuaWkSt FROM USUARI WHERE UsuaCod IN (" + users +
                                    ") ORDER BY 1");
    }
};

class RowOptions : public WithMainPanel<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(RowOptions);
using MainPanel = WithMainPanel<Console>;

// Option 1 clears a user's workstation and 2 moves the user to another. Of the "21" typed in the
// first row the 1 takes effect, so user 2 is cleared and then leaves the list, which makes user 3
// the first row.
TEST_P(RowOptions, OnePassClearsMovesAndComplainsRowByRow)
{
    start();
    EXPECT_EQ(rows().first(), "|2|MARÍA|mperez|CAJA1");
    type("21");
    press("Down");
    type("x");
    press("Down");
    type("2");
    EXPECT_EQ(rows()[1].left(2), "X|");
    press("Return");
    EXPECT_EQ(bindings("2"), list("2|")) << "each row is committed before the next";
    EXPECT_EQ(answer(), "Opción Desconocida");
    press("Ctrl+End Return");
    EXPECT_EQ(bindings("2, 3, 4"), list("2|", "3|CAJA2", "4|TALLER"));
    EXPECT_EQ(rows().mid(0, 2), list("|3|JOSÉ|jrodriguez|CAJA2", "|4|NÚÑEZ|anunez|TALLER"));
}

TEST_F(MainPanel, StartRecordsTheSupervisorAndShowsTheSession)
{
    logOn(8);
    start();
    EXPECT_EQ(database.value("SELECT WkstUsua FROM LOGIN WHERE LogiWkSt = 'GERENCIA'"), 1);
    EXPECT_EQ(
        list(text("CW2546V23"), text("CW2546V24"), text("CW2546V25"), text("CW2546V21"), text("CW2546V34")),
        list("SUPERVISOR", "GERENCIA", "CASA CENTRAL", "FERRETERÍA EL ÑANDÚ S.R.L.",
             now.toString("dd/MM/yy")));
    EXPECT_EQ(focus() + mode(), "CW2546S30V35");
    press("F2 F3 F4 F6 F9 Alt+C");
    EXPECT_TRUE(isShown("CW2546V33"));
    // The box is joined to the form's name, so a box left open by one of those keys would also
    // fail here.
    EXPECT_EQ(form() + box(), "CW2546");
}

// Clearing user 3 shortens the list to 2, 4, 5 and so on. Row 1 is then user 4, who is moved, and
// row 2 is user 5.
TEST_F(MainPanel, EverythingWorksByMouseAlone)
{
    start();
    clickCell(1, 2);
    doubleClick("Limpiar");
    clickCell(1, 3);
    click("Mover");
    doubleClickCell(6, 1);
    EXPECT_EQ(bindings("2, 3, 4"), list("2|CAJA1", "3|", "4|PIRIA1"));

    clickCell(2, 0);
    type("1");
    doubleClickCell(2, 0);
    EXPECT_EQ(bindings("5"), list("5|")) << "a double click takes the option being typed";
    click("Salir");
    EXPECT_TRUE(hasReturned());
}

TEST_F(MainPanel, AHeldKeyOrADoubleClickConfirmsOnlyWhatTheUserHasSeen)
{
    start();
    for (int row = 0; row < 2; ++row) {
        type("2");
        press("Down");
    }
    press("Return");
    act([] {
        // The last argument marks the key as an automatic repeat, as a held Enter sends it. It
        // must not choose from the list that the first Return has just opened.
        QTest::simulateEvent(MainWindow::current().windowHandle(), true, Qt::Key_Return, {}, "\r", true);
    });
    EXPECT_EQ(bindings("2"), list("2|CAJA1"));

    click("CW441V17");
    type("PO");
    // The first click leaves the filter, which reloads the list under the mouse.
    doubleClickCell(1, 0);
    EXPECT_EQ(currentRow(), 0) << "the row that was clicked is no longer in the list";
    // The first click moves user 2 and opens the list for user 3; the second must not confirm that
    // one.
    doubleClick("Confirmar");
    EXPECT_EQ(form(), "CW441");
    press("Esc");
    EXPECT_EQ(bindings("2, 3"), list("2|POCITOS1", "3|CAJA2"));
}

using MainPanelLocks = WithMainPanel<ConsoleOnPostgres>;

TEST_F(MainPanelLocks, AMoveHoldsNoLockWhileItsListIsOpen)
{
    start();
    click("Mover");
    EXPECT_TRUE(isFree("LOGIN"));
}

TEST_F(MainPanel, OnlyAReloadClearsTheOptionsAndEnterConfirmsOnlyInTheirColumn)
{
    start();
    type("1");
    press("Right Return Shift+Tab");
    type("m");
    // The filter is empty again when it is left, so nothing reloads and the typed 1 stays.
    press("Backspace Tab");
    EXPECT_EQ(rows().first().left(4), "1|2|");

    press("Shift+Tab");
    fillIn({"mar"});
    EXPECT_EQ(rows(), list("|2|MARÍA|mperez|CAJA1", "|6|MARTÍN|msilva|POCITOS2"));
    EXPECT_EQ(bindings("2"), list("2|CAJA1"));
}

TEST_F(MainPanel, AnEditShowsAtTheNextReload)
{
    start();
    press("Down");
    click("Editar");
    type("pepe");
    press("Alt+C Esc");
    EXPECT_EQ(rows()[currentRow()], "|3|JOSÉ|jrodriguez|CAJA2");
    click("Renovar");
    EXPECT_EQ(rows()[1], "|3|PEPE|jrodriguez|CAJA2");
}

TEST_F(MainPanel, OtherUsersSeeOnlyTheirOwnTrailAndEditNobody)
{
    database.run("INSERT INTO EMPRES VALUES (7, '')");
    start();
    click("Editar");
    EXPECT_EQ(answer(), "No está Autorizado a Modificar Usuarios");
    click("Visualizar");
    EXPECT_EQ(answer(), "No está Autorizado a ver la Auditoría de Otros Usuarios");
    clickCell(6, 1);
    click("Visualizar");
    EXPECT_EQ(text("auditedCode"), "8");
}

TEST_F(MainPanel, AScreenThatClosesLeavesTheMessageLineToTheOneItUncovers)
{
    start();
    clickCell(7, 1);
    click("Visualizar");
    press("F5");
    EXPECT_EQ(messageLine(), "No hay registros que cumplan la condición");
    press("Esc");
    EXPECT_EQ(form(), "CW2546");
    EXPECT_EQ(messageLine(), "");

    click("CW2546V15");
    fillIn({"99", ""});
    EXPECT_EQ(rows(), QStringList{});
    EXPECT_EQ(messageLine(), "No hay registros que cumplan la condición");
    clickHeader(1, Qt::RightButton);
    chooseEntry("Exportar a un archivo");
    act([] { messages().status("Exportando"); });
    press("Esc");
    EXPECT_EQ(form(), "CW2546");
    EXPECT_EQ(messageLine(), "No hay registros que cumplan la condición") << "the main panel's own";
}

TEST_F(MainPanel, ClosingTheWindowClosesEveryFormAndCommitsWhatWasWritten)
{
    start();
    click("Editar");
    click("Prompt3248");
    press("F6");
    fillIn({"70", "Nueva", "", "", "1", "", "", ""});
    press("Return");
    act([] { MainWindow::current().close(); });
    EXPECT_TRUE(hasReturned());
    EXPECT_EQ(database.lines("SELECT Escalon FROM ESCALON WHERE EscaCod = 70"), list("1"));
}

TEST_F(MainPanel, HelpOpensTheViewerAtTheFieldsTopicWhenThereIsAHelpFile)
{
    // The answer is written under another name and then renamed, so the wait below cannot find a
    // half-written file.
    sandbox.installProgram("xchm", R"(echo "$1" > topic.new; mv topic.new topic)");
    const auto topic = [] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists("topic"); }, 30'000));
        const QByteArray asked = readFile("topic");
        QFile::remove("topic");
        return asked;
    };
    start();
    press("F1");
    writeFile("apphlp.chm", "");
    act([] { setUpMainWindow(MainWindow::current(), 1024); });
    click("Editar");
    click("cCT149B6");
    EXPECT_EQ(topic(), "--contextid=149\n");
    click("CT149A3288");
    press("F4 F1");
    EXPECT_EQ(topic(), "--contextid=327855\n");
}

TEST_F(MainPanel, TheFontFollowsTheScreenWidth)
{
    // The widths lie on both sides of each limit: 1001 gives 13 pixels, 1000 and 701 give 11, and
    // 700 gives 8.
    for (const auto& width : {std::pair{1001, 13}, {1000, 11}, {701, 11}, {700, 8}}) {
        act([&] { setUpMainWindow(MainWindow::current(), width.first); });
        EXPECT_EQ(inspect([](MainWindow&) { return QApplication::font().pixelSize(); }), width.second);
    }
}

} // namespace
} // namespace vardel::test
