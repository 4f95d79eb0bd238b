#include "platform/forms/controls/control.h"
#include "support/console.h"
#include "support/on_both_engines.h"
#include "users/user_transaction.h"

namespace vardel::test {
namespace {

constexpr auto code = "CT527A3248";
constexpr auto description = "CT527A3244";
constexpr auto stepCell = "CT527S29A3249";
constexpr auto deleteButton = "cCT527B5";
constexpr auto insertionRow = "0,00|0,00|0|0";

template <typename Base>
class WithScales : public Base {
protected:
    /// Opens a scale and enters its grid.
    void openSteps(int scale)
    {
        this->open([this] { this->screens.tescala(0); });
        this->type(QString::number(scale));
        this->press("Alt+C");
    }
    QStringList steps(int scale)
    {
        return this->database.lines(
            QString(
                "SELECT Escalon, EscaPct, EscaMontoM, EscaMontoU FROM ESCALON WHERE EscaCod = %1 ORDER BY 1")
                .arg(scale));
    }
};

class ScaleEdits : public WithScales<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(ScaleEdits);
using Scales = WithScales<Console>;
using ScaleLocks = WithScales<ConsoleOnPostgres>;

TEST_P(ScaleEdits, AScaleWithThreeStepsIsEnteredAndGivenToAUserByKeyboardAlone)
{
    open([this] { tusuari(app, 11); });
    press("Tab Tab Tab F4 F6");
    fillIn({"9999", "Cerrajeros", "311239", "010140"});
    EXPECT_EQ(focus() + mode(), QString{stepCell} + "Insertar");
    for (const QStringList& step :
         {list("1", "0,07", "1", "2"), list("9999999,99", "99,99", "999999999999", "123456789012"),
          list("2,5", "", "", "")}) {
        fillIn(step);
        press("Return");
    }
    EXPECT_EQ(rows(), list("1,00|0,07|1|2", "9999999,99|99,99|999999999999|123456789012", "2,50|0,00|0|0",
                           insertionRow));
    EXPECT_EQ(steps(9999), list()) << "nothing is committed inside the grid";

    press("Esc");
    EXPECT_EQ(steps(9999), list("1|0.07|1|2", "2.5|0|0|0", "9999999.99|99.99|999999999999|123456789012"));
    EXPECT_EQ(database.value("SELECT EscaDFech FROM ESCALA WHERE EscaCod = 9999"), QDate(1940, 1, 1));
    EXPECT_EQ(focus() + text(code) + text(description) + mode(), QString{code} + "0Insertar");

    press("Esc Ctrl+End Return Tab F4");
    const qsizetype wanted = rows().indexOf("2.50|0.00");
    for (qsizetype row = 0; row < wanted; ++row)
        press("Down");
    press("Return Alt+C");
    EXPECT_EQ(database.lines("SELECT EscaCod, Escalon FROM USUARI WHERE UsuaCod = 11"), list("9999|2.5"));
}

TEST_P(ScaleEdits, WhatAMaskCannotShowIsNotAlteredBySavingTheRest)
{
    database.run("UPDATE ESCALA SET EscaHFech = " + sqlDate({1899, 5, 6}) + " WHERE EscaCod = 2");
    database.run("UPDATE ESCALON SET EscaPct = 250.5 WHERE EscaCod = 2");
    open([this] { screens.tescala(2); });
    fillIn({"Oficina", "", "", "", "", "7", ""});
    click("closeBox");
    EXPECT_EQ(database.value("SELECT EscaHFech FROM ESCALA WHERE EscaDes = 'Oficina'"), QDate(1899, 5, 6));
    EXPECT_EQ(steps(2).first(), "1|250.5|7|1200");
}

TEST_P(ScaleEdits, ARefusedInsertKeepsItsInputUntilTheUserLetsItGo)
{
    open([this] { screens.tescala(0); });
    fillIn({"60", "mía"});
    database.run("INSERT INTO ESCALA (EscaCod, EscaDes) VALUES (60, 'De otro')");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(text(description).trimmed() + mode() + focus(), "míaInsertarCT527A3245");
    press("Shift+Tab");
    EXPECT_EQ(answer("No"), "¿Descarta modificaciones? (S/N)") << "any move reads the key again";
    EXPECT_EQ(text(description).trimmed() + mode() + focus(), "míaInsertarCT527A3246");
    click(code);
    press("Tab");
    EXPECT_EQ(answer("Sí"), "¿Descarta modificaciones? (S/N)");
    EXPECT_EQ(text(description).trimmed() + mode(), "De otroModificar");
    EXPECT_EQ(database.lines("SELECT EscaDes FROM ESCALA WHERE EscaCod = 60"), list("De otro"));
}

TEST_F(Scales, EveryWayOutOfAChangedStoredRowWritesIt)
{
    openSteps(1);
    fillIn({"", "11"});
    press("Down");
    type("22");
    clickCell(2, 3);
    fillIn({"33", "", "44"});
    press("Alt+C");
    EXPECT_EQ(focus() + mode(), QString{stepCell} + "Modificar");
    EXPECT_EQ(currentRow(), 3);
    requestEnd();
    EXPECT_EQ(steps(1), list("1|11|32500|810", "1.5|2.5|22|895", "2|5|39400|33", "3|44|44100|1100"));
}

TEST_F(Scales, ATypedStepFindsItsRowOrStartsANewOne)
{
    openSteps(2);
    const QStringList loaded = rows();
    fillIn({"2"});
    EXPECT_EQ(currentRow(), 1);
    EXPECT_EQ(rows(), loaded);

    press("Shift+Tab");
    fillIn({"7", "1"});
    EXPECT_EQ(rows(), list(loaded[0], loaded[1], "7,00|1,00|0|0"));
    EXPECT_EQ(mode(), "Insertar");
    press("Up");
    EXPECT_EQ(rows(), loaded) << "the insertion row is emptied";

    clickCell(1, 0);
    type("8");
    press("Alt+C Up");
    EXPECT_EQ(rows(), loaded) << "a step that was not searched is put back";
    fillIn({"", "9"});
    press("Esc");
    EXPECT_EQ(rows(), loaded) << "what was not written is not shown";
    EXPECT_EQ(steps(2), list("1|0|48000|1200", "2|10|67500|1690"));
}

TEST_F(Scales, AStepChangedAfterItsRowWasValidatedIsSearchedAgain)
{
    openSteps(2);
    press("PgDown");
    fillIn({"5", "50"});
    clickCell(2, 0);
    type("6");
    press("Alt+C");

    fillIn({"7", "70"});
    clickCell(3, 0);
    type("1");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    fillIn({"8", "", "1500,50", "1.500"});
    press("Return Esc");
    EXPECT_EQ(steps(2), list("1|0|48000|1200", "2|10|67500|1690", "6|50|0|0", "8|70|1500|1500"));
}

TEST_F(Scales, AValueTypedBeforeItsStepDoesNotOverwriteStepZero)
{
    database.run("INSERT INTO ESCALON VALUES (2, 0, 0, 900, 0)");
    openSteps(2);
    clickCell(3, 2);
    type("5");
    EXPECT_EQ(answer(), "Ya existe el registro");
    type("9");
    press("Alt+C Esc");
    EXPECT_EQ(steps(2), list("0|0|900|0", "1|0|48000|1200", "2|10|67500|1690", "9|0|5|0"));
}

TEST_F(Scales, StepsAndThenTheScaleAreDeletedAfterTheirChecks)
{
    const auto refusal = [this] {
        click(deleteButton);
        return answer().section(" en ", 1);
    };
    open([this] { screens.tescala(0); });
    type("2");
    EXPECT_EQ(refusal(), " Preferencia Compras ");
    press("F8");
    EXPECT_EQ(refusal(), " Escalon ");
    press("Alt+C");
    EXPECT_EQ(refusal(), " Usuario ");
    press("Esc");

    database.run("UPDATE USUARI SET EscaCod = 0 WHERE EscaCod = 3");
    press("Alt+C Down");
    for (const int rowAfter : {0, 0}) {
        click(deleteButton);
        answer("Sí");
        EXPECT_EQ(currentRow(), rowAfter);
    }
    click(deleteButton);
    EXPECT_EQ(box() + mode(), "Insertar");
    EXPECT_EQ(rows(), list(insertionRow));
    press("Esc");
    EXPECT_EQ(steps(3), list());
    click(deleteButton);
    answer("Sí");
    EXPECT_EQ(database.lines("SELECT EscaDes FROM ESCALA WHERE EscaCod = 3"), list());
    EXPECT_EQ(text(code) + mode(), "0Insertar");
}

TEST_F(Scales, NavigationBelongsToTheHeader)
{
    openSteps(1);
    press("F8 Ctrl+End");
    EXPECT_EQ(text(code) + focus(), QString{"1"} + stepCell);
    click("cCT527B4");
    press("F8");
    EXPECT_EQ(text(description), "Administración");
    EXPECT_EQ(rows().size(), 3);
    click("cCT527B4");
    EXPECT_TRUE(hasReturned());
}

TEST_F(Scales, ADateThatTheDatabaseCannotHoldIsRefused)
{
    open([this] { screens.tescala(1); });
    act([this] { dynamic_cast<Field*>(find("CT527A3245"))->setValue(QDate{1752, 12, 31}); });
    clickCell(1, 1);
    EXPECT_EQ(answer(), "Campo Esca DFech fuera de rango");
    EXPECT_EQ(focus(), "CT527A3245");
}

TEST_F(ScaleLocks, AStepHeldElsewhereIsNotChanged)
{
    ASSERT_TRUE(otherLocks("ESCALON", "EscaCod = 2 AND Escalon = 1"));
    openSteps(2);
    press("Tab");
    type("5");
    EXPECT_EQ(answer(), "Registro reservado por otro");
    EXPECT_EQ(focus() + rows().first(), QString{stepCell} + "1,00|0,00|48000|1200");

    otherCommits();
    fillIn({"", "55"});
    EXPECT_FALSE(isFree("ESCALON"));
    press("Down Esc");
    EXPECT_TRUE(isFree("ESCALON") && isFree("ESCALA"));
    EXPECT_EQ(steps(2).first(), "1|55|48000|1200");
}

TEST_F(ScaleLocks, ADeletionRefusedByALockGoesBackToModificar)
{
    open([this] { screens.tescala(0); });
    press("F8 F7");
    ASSERT_EQ(text(code), "1");
    ASSERT_TRUE(otherLocks("ESCALA", "EscaCod = 1"));
    click(deleteButton);
    EXPECT_EQ(answer(), "Registro reservado por otro");
    EXPECT_EQ(mode() + focus(), QString{"Modificar"} + code);
    otherCommits();
    EXPECT_EQ(database.lines("SELECT EscaCod FROM ESCALA WHERE EscaCod = 1"), list("1"));
}

TEST_F(ScaleLocks, TheHighlightStaysOnTheCurrentRow)
{
    openSteps(2);
    fillIn({"7", "1", "2", "3"});
    EXPECT_EQ(focus(), "cCT527B3");
    EXPECT_EQ(currentRow(), 2) << "Tab from the last cell has gone to Confirmar";
    press("Return");
    EXPECT_EQ(currentRow(), 3);

    fillIn({"8"});
    database.run("INSERT INTO ESCALON VALUES (2, 8, 80, 0, 0)");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(focus() + QString::number(currentRow()), "CT527S29A32693");
    press("Esc");
    EXPECT_EQ(steps(2), list("1|0|48000|1200", "2|10|67500|1690", "7|1|2|3", "8|80|0|0"));
}

TEST_F(ScaleLocks, TheGridCatchesUpWithAnotherWorkstation)
{
    openSteps(2);
    database.run("INSERT INTO ESCALON VALUES (2, 4, 40, 400, 4000)");
    fillIn({"4"});
    EXPECT_EQ(rows().mid(2), list("4,00|40,00|400|4000", insertionRow));
    EXPECT_EQ(mode(), "Modificar");

    clickCell(3, 0);
    fillIn({"5", "1"});
    database.run("INSERT INTO ESCALON VALUES (2, 5, 50, 0, 0)");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(focus() + rows().last(), "CT527S29A32695,00|1,00|0|0");

    clickCell(0, 0);
    database.run("DELETE FROM ESCALON WHERE EscaCod = 2 AND Escalon = 1");
    click(deleteButton);
    EXPECT_EQ(answer(), "No se encontró el registro");
    press("Tab");
    type("3");
    EXPECT_EQ(answer(), "No se encontró el registro");
    EXPECT_EQ(rows().last() + mode(), "1,00|3,00|48000|1200Insertar");
    press("Esc");
    EXPECT_EQ(steps(2), list("2|10|67500|1690", "4|40|400|4000", "5|50|0|0"));
}

} // namespace
} // namespace vardel::test
