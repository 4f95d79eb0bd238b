/*
 * Drives the branch screen, tsucurs, through the keyboard and mouse as a user would, in its
 * insert, update, delete and display modes. Tests open the screen, type and press keys, then
 * compare the controls, the message boxes, the row stored in SUCU and the mode that the screen
 * returns. The lock tests run on PostgreSQL with a second connection that holds a row until
 * otherCommits, so the place of that call among the answers decides which attempt is refused.
 */
#include "branches/branch_transaction.h"
#include "platform/host/paths.h"
#include "support/console.h"
#include "support/on_both_engines.h"

#include <QDir>
#include <QLabel>

namespace vardel::test {
namespace {

// Names of controls, not their contents. Assertions often join focus(), text() and mode() into one
// string, so that focus() + text(name) == code means both that the key has the focus and that the
// name is blank.
constexpr auto code = "CT54A175";
constexpr auto name = "CT54A176";
constexpr auto question = "Realmente desea eliminar estos datos?";
constexpr auto reserved = "Registro reservado por otro";

template <typename Base>
class WithBranches : public Base {
protected:
    void openBranch(int branch, TrnMode mode)
    {
        // The screen is still open when open() returns, so branch and mode are captured by value.
        // The members need this-> because the base depends on a template parameter.
        this->open([this, branch, mode] { closedIn = tsucurs(this->app, branch, mode); });
    }
    // Columns are joined by '|' and rows by line breaks. A missing branch gives an empty string,
    // and so does a branch whose name is empty.
    QString stored(int branch, const QString& columns = "SucuNom")
    {
        return this->database
            .lines(QString("SELECT %1 FROM SUCU WHERE SucuCod = %2").arg(columns).arg(branch))
            .join(u'\n');
    }

    // Set only when tsucurs returns; until then it keeps the value from the screen before. Read it
    // after the screen has closed.
    TrnMode closedIn = TrnMode::DSP;
};

class BranchEdits : public WithBranches<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(BranchEdits);
using Branches = WithBranches<Console>;
using BranchLocks = WithBranches<ConsoleOnPostgres>;

TEST_P(BranchEdits, InsertModeEntersOneBranchAfterAnother)
{
    openBranch(0, TrnMode::INS);
    EXPECT_EQ(text("CT54V17") + "|" + text("CT54V18") + "|" + text("CT54V19"),
              "SUPERVISOR|GERENCIA|CASA CENTRAL");
    EXPECT_EQ(text("CT54A2048"), "No");
    fillIn({"20", "durazno", "artigas 1", "int. 2", "21abc", "c:\\a", "c:\\b", "c:\\c"});
    // Up changes the choice from No, which is stored as S, and Tab goes on to the last field. That
    // field keeps three characters: 1234 is stored as 123.
    press("Up Tab");
    fillIn({"1234"});
    EXPECT_EQ(
        stored(
            20,
            "SucuNom, SucuDir, SucuTel, SucuRuc, SucuFPerPa, SucuFProPa, SucuDGIPat, SucuCnfTMO, SucuCDGI"),
        R"(DURAZNO|ARTIGAS 1|int. 2|21abc|C:\A|C:\B|c:\c|S|123)");
    // Leaving the last field stored the branch, and the screen is ready for another: key 0, no
    // name, still inserting.
    EXPECT_EQ(focus() + text(code) + text(name) + mode(), QString{code} + "0Insertar");

    type("21");
    press("Alt+C");
    EXPECT_EQ(stored(21, "SucuNom, SucuCnfTMO"), "|N");
}

TEST_P(BranchEdits, UpdateModeCarriesWhatItDoesNotShowAndCloses)
{
    // Gives values to columns that the screen does not show, and one it does not offer ('?'). The
    // whole row is compared afterwards, so a column reset by the update would be noticed.
    database.run("UPDATE SUCU SET SucuTime = '2020-02-03 04:05:06.120', SucuWait = 7, YEmprCod = 'ñ', "
                 "SucuCnfTMO = '?' WHERE SucuCod = 2");
    std::vector<Row> expected = database.query("SELECT * FROM SUCU WHERE SucuCod = 2");
    expected[0].set("SucuNom", "PUNTA");
    openBranch(2, TrnMode::UPD);
    EXPECT_EQ(focus(), name);
    // An empty entry leaves its field as it was; only the name changes.
    fillIn({"punta", "", "", "", "", "", "", "", ""});
    EXPECT_TRUE(hasReturned());
    EXPECT_EQ(closedIn, TrnMode::UPD);
    EXPECT_EQ(database.query("SELECT * FROM SUCU WHERE SucuCod = 2"), expected);
}

TEST_P(BranchEdits, TheSixteenChecksRefuseInTheirOrder)
{
    // Table, referring column and the name shown in the refusal, in the order of the checks.
    const std::tuple<const char*, const char*, const char*> references[] = {
        {"PAGOLI", "PagoSucurs", "PagoLi"},
        {"CAJA", "CajaSucuCr", "Caja"},
        {"CAJA", "CajaSucuDe", "Caja"},
        {"LINAST", "RengSucu", "LinAsto"},
        {"LOCALE", "Cod_local", "Locale"},
        {"PROPOS", "SucuCod", "Promoción de ZELVPOS"},
        {"KSESION", "SucuCod", "informix.ksesion"},
        {"LOGIN", "SucuCod", "Puesto"},
        {"CONPRE", "SucuCod", "Parametro Contabilidad"},
        {"SISUC", "SucuCod", "Pref. Sucursal Circuito"},
        {"VTSUC", "SucuCod", "Pref. Sucursal Ventas"},
        {"RASISU", "SucuCod", "RasiSuc"},
        {"SPULT", "SucuCod", "Numerador de Pedidos"},
        {"CDSUC", "SucuCod", "Tipo/Comprobante/Sucursal"},
        {"COSAME", "SucuCod", "Saldo Mensual"},
        {"DEPOSI", "DepoSucu", "Deposito"},
    };
    // From the last to the first, so that each new reference must win over all that are there already.
    for (auto reference = std::rbegin(references); reference != std::rend(references); ++reference) {
        const auto [table, column, description] = *reference;
        // Both CAJA checks give the same text, so the message cannot tell them apart. Emptying the
        // table leaves a single row that refers through the column being tested.
        if (QString{table} == "CAJA")
            database.run("DELETE FROM CAJA");
        database.run(QString("INSERT INTO %1 (%2) VALUES (5)").arg(table, column));
        openBranch(5, TrnMode::DLT);
        EXPECT_EQ(answer(), QString("Eliminación no válida, hay información en  %1 ").arg(description))
            << column;
        ASSERT_TRUE(hasReturned());
        // A refused deletion returns UPD; only one carried out returns DLT.
        EXPECT_EQ(closedIn, TrnMode::UPD);
    }
    EXPECT_EQ(stored(5), "PEÑAROL");
}

TEST_P(BranchEdits, FirstAndLastOnAnEmptyTableLeaveTheKeyAtZero)
{
    database.run("DELETE FROM SUCU");
    openBranch(0, TrnMode::INS);
    for (const char* key : {"Ctrl+Home", "Ctrl+End"}) {
        // Typed first so that the return to zero can be seen.
        type("7");
        EXPECT_EQ(text(code), "7");
        press(key);
        EXPECT_EQ(text(code) + focus() + text(name) + mode(), QString("0") + code + "Insertar") << key;
    }
    type("7");
    // Unlike the two keys above, this button leaves the typed key alone when it finds no branch.
    click("cCT54B11");
    EXPECT_EQ(text(code), "7");
    EXPECT_EQ(box(), "");
}

TEST_F(Branches, DeleteModeAsksAndCloses)
{
    openBranch(5, TrnMode::DLT);
    EXPECT_EQ(text(name), "PEÑAROL");
    EXPECT_EQ(answer("No"), question);
    EXPECT_EQ(closedIn, TrnMode::UPD);
    openBranch(5, TrnMode::DLT);
    answer("Sí");
    EXPECT_EQ(closedIn, TrnMode::DLT);
    EXPECT_EQ(stored(5), "");

    // Branch 5 is gone by now. Both modes report that and close, as neither has anything to work
    // on.
    for (const TrnMode mode : {TrnMode::DLT, TrnMode::UPD}) {
        openBranch(5, mode);
        EXPECT_EQ(answer(), "No se encontró el registro");
        EXPECT_TRUE(hasReturned());
    }
}

TEST_F(Branches, InsertModeNeverChangesOrDeletesAStoredBranch)
{
    openBranch(0, TrnMode::INS);
    press("Ctrl+End");
    // Only the key moves to the last branch; its name is not loaded.
    EXPECT_EQ(text(code) + text(name), "5");
    click("cCT54B9");
    press("Down Return");
    // Choosing from the list does load the stored branch, but the mode stays at inserting.
    // Confirming is therefore refused as a duplicate, and branch 2 keeps its data.
    EXPECT_EQ(text(name) + mode(), "POCITOSInsertar");
    click("cCT54B5");
    EXPECT_EQ(box(), "");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    EXPECT_EQ(focus() + text(name), code);
    press("Esc");
    EXPECT_EQ(stored(2), "POCITOS");
}

TEST_F(Branches, DisplayModeOnlyShows)
{
    database.run("DELETE FROM SUCU WHERE SucuCod = 3");
    openBranch(0, TrnMode::DSP);
    EXPECT_EQ(text(name), "CASA CENTRAL");
    EXPECT_FALSE(isEnabled("cCT54B3"));
    fillIn({"3"});
    // Branch 3 was deleted, so asking for it shows the next one, 4.
    EXPECT_EQ(text(code) + text(name) + focus(), "4PIRIÁPOLIScCT54B4");
    press("F8 F2");
    EXPECT_EQ(text(name), "PEÑAROL");
    EXPECT_FALSE(isShown("CT54V27"));
    chooseMenu("Acciones", "Eliminar");
    EXPECT_EQ(box(), "");
    // A key that does not exist, confirmed in this mode, must not create a branch.
    type("77");
    press("Alt+C Esc");
    EXPECT_EQ(stored(77), "");
    EXPECT_EQ(closedIn, TrnMode::DSP);
}

TEST_F(Branches, TheLogoFollowsTheKey)
{
    QImage red{4, 4, QImage::Format_RGB32};
    red.fill(Qt::red);
    QDir{}.mkpath(hostPath(R"(c:\vardel\fotopro)"));
    ASSERT_TRUE(red.save(hostPath(R"(c:\vardel\fotopro\logo30.bmp)")));
    // Draws the control into an image and looks at one pixel, which is exactly red only if the
    // picture covers it.
    const auto hasLogo = [this] {
        return inspect([this](MainWindow&) {
            return find("CT54V24")->grab().toImage().pixelColor(190, 130) == Qt::red;
        });
    };
    openBranch(0, TrnMode::INS);
    EXPECT_FALSE(hasLogo());
    // The key picks the file, so 30 finds logo30.bmp and 31 below finds none.
    fillIn({"30"});
    EXPECT_TRUE(hasLogo());
    press("Alt+C");
    fillIn({"31"});
    EXPECT_FALSE(hasLogo());
}

TEST_F(BranchLocks, ConfirmInDeleteModeGoesThroughTheChecksAndTheQuestion)
{
    ASSERT_TRUE(otherLocks("SUCU", "SucuCod = 5"));
    openBranch(5, TrnMode::DLT);
    // The lock is released while the refusal is still on show, so the screen stays open in delete
    // mode and Alt+C can try again.
    otherCommits();
    EXPECT_EQ(answer(), reserved);
    EXPECT_EQ(mode(), "Eliminar");
    press("Alt+C");
    EXPECT_EQ(answer("No"), question);
    EXPECT_EQ(stored(5), "PEÑAROL");
    // Answering No also gives up the lock that the screen took for the question.
    EXPECT_TRUE(isFree("SUCU"));
}

TEST_F(BranchLocks, AConfirmedDeletionWaitsForTheLock)
{
    ASSERT_TRUE(otherLocks("SUCU", "SucuCod = 5"));
    openBranch(5, TrnMode::DLT);
    // Answered while the lock is still held: a second refusal follows and the screen returns.
    EXPECT_EQ(answer(), reserved);
    otherCommits();
    EXPECT_EQ(answer(), reserved);
    EXPECT_TRUE(hasReturned());

    // With key 0 one refusal leaves the screen open, so the deletion can be confirmed while the
    // row is still locked.
    database.run("INSERT INTO SUCU (SucuCod) VALUES (0)");
    ASSERT_TRUE(otherLocks("SUCU", "SucuCod = 0"));
    openBranch(0, TrnMode::DLT);
    answer();
    click("cCT54B5");
    answer("Sí");
    EXPECT_EQ(answer(), "SUCU   reservado por otro");
    otherCommits();
    // Closing the box tries again. The lock is free now, and the branch is deleted without a new
    // question.
    answer();
    EXPECT_EQ(database.lines("SELECT SucuCod FROM SUCU WHERE SucuCod IN (0, 5)"), list("5"));
}

TEST_F(BranchLocks, ADeletionThatWaitedForTheLockChecksAgainWhatWasWrittenMeanwhile)
{
    database.run("INSERT INTO SUCU (SucuCod, SucuNom) VALUES (0, 'CERO')");
    ASSERT_TRUE(otherLocks("SUCU", "SucuCod = 0"));
    openBranch(0, TrnMode::DLT);
    EXPECT_EQ(answer(), reserved);
    click("cCT54B5");
    EXPECT_EQ(answer("Sí"), question) << "no workstation names the branch yet";
    EXPECT_EQ(box(), "SUCU   reservado por otro");
    // The console that held the branch gives a workstation to it.
    otherWrites("INSERT INTO LOGIN (LogiWkSt, WkStDesc, SucuCod) VALUES ('NUEVA', 'nueva', 0)");
    otherCommits();
    answer();
    EXPECT_EQ(answer(), "Eliminación no válida, hay información en  Puesto ");
    EXPECT_TRUE(hasReturned());
    EXPECT_EQ(closedIn, TrnMode::UPD);
    EXPECT_EQ(stored(0), "CERO");
}

TEST_F(BranchLocks, ARefusedInsertKeepsWhatWasTyped)
{
    openBranch(0, TrnMode::INS);
    fillIn({"40", "mía"});
    // Stored after the screen had read key 40 as free, so only the insert itself finds the
    // duplicate.
    database.run("INSERT INTO SUCU (SucuCod, SucuNom) VALUES (40, 'SUYA')");
    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro");
    // The first refusal leaves the focus where it was; the second, found on reading the key, moves
    // it to the key.
    EXPECT_EQ(text(name) + mode() + focus(), "MÍAInsertarCT54A3195");
    EXPECT_EQ(stored(40), "SUYA");

    press("Alt+C");
    EXPECT_EQ(answer(), "Ya existe el registro") << "the key is read again, and found";
    EXPECT_EQ(text(name) + focus(), QString{"MÍA"} + code) << "what was typed stays for another key";
    fillIn({"41"});
    press("Alt+C");
    EXPECT_EQ(box(), "");
    EXPECT_EQ(stored(41), "MÍA");
}

} // namespace
} // namespace vardel::test
