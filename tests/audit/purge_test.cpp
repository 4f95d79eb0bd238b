/*
 * Runs pdelaudi against a real audit table and compares three results: the text file it appends
 * to, the rows left in AUDITO, and the status lines and boxes shown. The fixture gives each test a
 * sandbox folder and an App on the test database. Some tests hook shown.whileWaiting, which runs
 * while the purge is still working, to look at the table or change it between batches. The failure
 * tests replace the output file or the temporary folder with something unusable and check that the
 * rows survive.
 */
#include "audit/purge.h"

#include "platform/host/paths.h"
#include "support/audit_trail.h"
#include "support/file_size_limit.h"
#include "support/no_screens.h"
#include "support/on_both_engines.h"
#include "support/sandbox.h"

#include <QDir>

namespace vardel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QByteArray header = "Fecha\tHora\tUsuario\tPuesto\tTexto\r\n";
// Later than the test rows, so a purge up to this date takes them all.
const QDate farFuture{2100, 1, 1};
// 8 date + 12 time + 10 user + 10 workstation + 80 text = 120, plus 4 tabs and CR LF = 126 bytes.
// File sizes below are worked out from it, so a changed column width must change it too.
constexpr int lineLength = 126;

class Purging : public OnBothEngines {
protected:
    int rowsLeft() { return database.value("SELECT count(*) FROM AUDITO").integer(); }

    Sandbox sandbox;
    NoScreens screens;
    // Declared last because its initializer uses screens, and members are built in the order of
    // declaration.
    App app{database.db(), screens};
};
RUN_ON_BOTH_ENGINES(Purging);

// The limit date itself is kept: a purge up to 6 March takes the rows of 5 March and leaves
// 'Queda'. Rows are inserted out of order on purpose.
TEST_P(Purging, OlderRowsGoIntoTheFileByteForByteInOrder)
{
    const QString fullText = QString("€ 100% 'ñ' \\ ").leftJustified(80, u'x');
    database.run("DELETE FROM AUDITO");
    database.run(
        QString("INSERT INTO AUDITO (AudiFecha, AudiHora, UsuaCod, LogiWkSt, AudiTexto) VALUES "
                "(%2, '9:00', 777, NULL, 'Sin usuario'), (%2, '10:00:00.123', 4, 'CONTADURIA', '%4'), "
                "(%3, '00:00:00', 1, 'CAJA1', 'Queda'), (%1, '23:59', 1, 'CAJA1', 'Año viejo')")
            .arg(sqlDate({1999, 12, 31}), sqlDate({2024, 3, 5}), sqlDate({2024, 3, 6}),
                 QString{fullText}.replace("'", "''")));

    pdelaudi(app, {2024, 3, 6});

    // Times sort as text, so 10:00:00.123 comes before 9:00. An unknown user and a null
    // workstation become blanks of full width. The file has one byte per character (€ is 80, ñ is
    // F1), which keeps the columns aligned. The literal is split after \xD1 because the E that
    // follows would be read as another hex digit.
    EXPECT_EQ(readFile("AUDITO.TXT"), header + "31/12/99\t23:59       \tSUPERVISOR\tCAJA1     \t" +
                                          QByteArray("A\xF1o viejo").leftJustified(80) + "\r\n" +
                                          "05/03/24\t10:00:00.123\tN\xDA\xD1"
                                          "EZ     \tCONTADURIA\t" +
                                          QByteArray("\x80 100% '\xF1' \\ ").leftJustified(80, 'x') + "\r\n" +
                                          "05/03/24\t9:00        \t          \t          \t" +
                                          QByteArray("Sin usuario").leftJustified(80) + "\r\n");
    EXPECT_THAT(database.lines("SELECT AudiTexto FROM AUDITO"), ElementsAre("Queda"));
    // One status line for each date purged, not for each row, and a blank one at the end to clear
    // it.
    EXPECT_THAT(shown.statusLines, ElementsAre("ZELV Eliminando Auditoría...  31/12/99",
                                               "ZELV Eliminando Auditoría...  05/03/24", " "));
    EXPECT_THAT(shown.boxes, IsEmpty());
}

TEST_P(Purging, OnlyANewFileGetsTheHeaderAndACutLineIsEndedBeforeTheNext)
{
    // What the file holds beforehand, and what must stand before the new line. An existing empty
    // file gets no header, and "half\r" gets only the missing line feed.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", ""}, {"whole\r\n", "whole\r\n"}, {"cut", "cut\r\n"}, {"half\r", "half\r\n"}};
    for (const auto& [existing, start] : cases) {
        fillAuditTrail(database, 1);
        writeFile("audito.txt", existing);
        // No row is older than this date, so even a cut last line stays as it is.
        pdelaudi(app, {2020, 1, 1});
        EXPECT_EQ(readFile("audito.txt"), existing);

        pdelaudi(app, farFuture);
        EXPECT_EQ(readFile("audito.txt").chopped(lineLength), start);
    }
    QFile::remove("audito.txt");
    // The table is empty by now, yet a file that did not exist is still created with its header.
    pdelaudi(app, farFuture);
    EXPECT_EQ(readFile("AUDITO.TXT"), header);
}

TEST_P(Purging, DeletionsAreCommittedInBatchesAndNeverAheadOfTheFile)
{
    constexpr int rows = 2100;
    fillAuditTrail(database, rows);
    std::vector<int> committed;
    int repaints = 0;
    shown.whileWaiting = [&] {
        if (++repaints % 50 != 0)
            return;
        // Rows gone from the table must already have their lines in the file. The file may be
        // ahead, hence GE and not EQ.
        const int gone = rows - rowsLeft();
        EXPECT_GE(QFile{"AUDITO.TXT"}.size(), header.size() + gone * lineLength);
        if (committed.empty() || committed.back() != gone)
            committed.push_back(gone);
    };
    pdelaudi(app, farFuture);

    // Distinct counts seen on the way: the first batch ends after 999 rows and the second after
    // 1000 more. The last 101 go at the end.
    EXPECT_THAT(committed, ElementsAre(0, 999, 1999));
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_EQ(readFile("AUDITO.TXT").size(), header.size() + rows * lineLength);
}

TEST_P(Purging, AFileThatCannotBeOpenedOrWrittenCostsNoRow)
{
    fillAuditTrail(database, 5);
    QDir{}.mkdir("AUDITO.TXT");
    pdelaudi(app, farFuture);
    QDir{}.rmdir("AUDITO.TXT");
    // /dev/full opens normally and fails on writing, so this reaches the write error, where the
    // folder above stopped the opening.
    QFile::link("/dev/full", "AUDITO.TXT");
    pdelaudi(app, farFuture);
    // Would make permanent a deletion that a failed purge had left pending.
    app.db.commit();

    EXPECT_EQ(rowsLeft(), 5);
    ASSERT_EQ(shown.boxes.size(), 2);
    EXPECT_TRUE(
        shown.boxes[0].text.startsWith("No se puede escribir el archivo AUDITO.TXT: Es una carpeta.\n"));
    EXPECT_TRUE(shown.boxes[1].text.startsWith(
        "No se puede escribir el archivo AUDITO.TXT: No queda espacio en el disco.\n"));
    // A second connection can delete the rows, so nothing from the failed purges still holds them.
    EXPECT_EQ(
        Database{database.connectionString()}.execute({"", "DELETE FROM [AUDITO]"}, {}, LockAction::Off),
        DbStatus::Done);
}

TEST_P(Purging, ARowThatAnotherConsoleDeletedMeanwhileGetsNoLine)
{
    constexpr int rows = 1500;
    fillAuditTrail(database, rows);
    bool deleted = false;
    int repaints = 0;
    shown.whileWaiting = [&] {
        // Once the first batch is committed, and before the second one's deletes.
        if (deleted || ++repaints % 100 != 0 || rowsLeft() == rows)
            return;
        database.run("DELETE FROM AUDITO WHERE AudiTexto = 'Operación 1400'");
        deleted = true;
    };
    pdelaudi(app, farFuture);

    // Without this the test could pass although the row was never deleted from outside.
    ASSERT_TRUE(deleted);
    EXPECT_EQ(rowsLeft(), 0);
    const QByteArray written = readFile("AUDITO.TXT");
    EXPECT_EQ(written.size(), header.size() + (rows - 1) * lineLength);
    EXPECT_TRUE(written.contains("\tOperaci\xF3n 1399 "));
    EXPECT_FALSE(written.contains("\tOperaci\xF3n 1400 "));
    EXPECT_THAT(shown.boxes, IsEmpty());
}

TEST_P(Purging, ATemporaryFileThatCannotBeWrittenStopsThePurgeBeforeItDeletes)
{
    // Its selection is read whole at once, and takes more than the memory kept for a result.
    constexpr int rows = 20'000;
    fillAuditTrail(database, rows);
    const QString folder = privateTempFolder();
    {
        // Limits files to 1 MiB for the first purge only; the limit ends with the block.
        const FileSizeLimit fullDisk{1 << 20};
        pdelaudi(app, farFuture);
    }
    QDir{folder}.removeRecursively();
    // A plain file now has the folder's name, so no temporary file can be created in it.
    writeFile(folder, "");
    pdelaudi(app, farFuture);
    QFile::remove(folder);

    EXPECT_EQ(rowsLeft(), rows);
    // Two purges, one header: the second found the file already there.
    EXPECT_EQ(readFile("AUDITO.TXT"), header);
    ASSERT_EQ(shown.boxes.size(), 2);
    EXPECT_TRUE(shown.boxes[0].text.startsWith("No se puede guardar el resto de una lectura en un archivo "
                                               "temporal: El archivo es demasiado grande.\n"));
    EXPECT_TRUE(shown.boxes[1].text.contains("carpeta temporal " + folder));
    for (const MessageBox& box : shown.boxes)
        EXPECT_TRUE(box.text.endsWith("Los registros que faltan siguen en la auditoría."));
    EXPECT_EQ(shown.statusLines.last(), " ");
}

} // namespace
} // namespace vardel::test
