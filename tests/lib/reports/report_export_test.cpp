#include "workbook_fixture.h"

#include "lib/reports/export_file_name.h"
#include "lib/reports/grid_export.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "support/next_dialog.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>

namespace vardel::test {
namespace {

using testing::ElementsAre;

class ReportExport : public WorkbookFixture {
protected:
    ReportExport()
    {
        xbegin();
        xnewatt("nombre", 'C', 10);
        xnewatt("saldo", 'N', 6, 1);
        xend();
        addRecords({{"Ñandú", -1.5_dec}, {"Ana", 20}});
    }

    const GridSnapshot grid{.columns = {{" Código ", ValueType::Number, 3},
                                        {"Fecha Desde", ValueType::Date},
                                        {"Fecha-Desde", ValueType::Text, 2},
                                        {"1er Pago", ValueType::Number, 5, 2}},
                            .rows = {{7, QDate{2015, 3, 5}, "más ancho", 12345.5_dec}}};
};

TEST_F(ReportExport, TheCodeChoosesTheFileFormat)
{
    writeFile("c:\\Datos\\otro", "");
    xexport("C:\\DATOS\\LISTA.TXT   ", "txt", "saldo,NOMBRE");
    EXPECT_EQ(readFile(hostPath("c:\\Datos") + "/LISTA.TXT"), "-1.5\t\xD1"
                                                              "and\xFA\r\n20.0\tAna\r\n");

    xexport("lista.xls", "");
    EXPECT_TRUE(readFile("lista.xls").startsWith("\xD0\xCF\x11\xE0")) << "a compound file";
    EXPECT_THAT(sheetByGnumeric("lista.xls"), ElementsAre("NOMBRE|SALDO", "Ñandú|-1.5", "Ana|20"));

    EXPECT_THROW(xexport("otra.txt", "TXT", "nombre,falta"), Error);
    EXPECT_FALSE(fileExists("otra.txt"));
}

TEST_F(ReportExport, ScrBrowsesTheChosenFields)
{
    const NextDialog browse{[](QDialog& dialog) {
        const QAbstractItemModel& rows = *dialog.findChild<QTableView*>()->model();
        EXPECT_EQ(dialog.windowTitle(), "Reporte");
        EXPECT_EQ(rows.columnCount(), 1);
        EXPECT_EQ(rows.index(1, 0).data().toString().trimmed(), "Ana");
        dialog.close();
    }};
    xexport({}, "SCR", "nombre");
}

TEST_F(ReportExport, PrnPrintsOnlyWhenThePrinterDialogIsAccepted)
{
    for (const bool accepted : {false, true}) {
        const NextDialog printerDialog{[&](QDialog& dialog) {
            dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(sandbox.path("listado.pdf"));
            dialog.QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
        }};
        xexport({}, "PRN");
        EXPECT_EQ(fileExists("listado.pdf"), accepted);
    }
    EXPECT_EQ(runTool("pdftotext", {"-layout", "listado.pdf", "-"}).output.simplified(),
              "NOMBRE SALDO Ñandú -1.5 Ana 20.0 Página 1 de 1");
}

TEST_F(ReportExport, AGridBecomesFieldsNamedAfterItsCaptions)
{
    exportGrid(grid, {}, "MSE");
    EXPECT_THAT(sheetByGnumeric(opened()),
                ElementsAre("C_DIGO|FECHA_DESDE|FECHA_DESDE2|X1ER_PAGO", "7|2015/03/05|más ancho|12345.5"));
    EXPECT_EQ(factsOf(opened())["Hoja1!A2 look"], "Arial 10 right bottom:medium #,##0");
    EXPECT_EQ(xSelect(), 0);

    exportGrid(grid, "a.dbf", "DBF");
    EXPECT_EQ(sheetByGnumeric("a.dbf").value(0), "C_DIGO|FECHA_DESD|FECHA_DES2|X1ER_PAGO");
    exportGrid({.columns = grid.columns}, "vacia.xls", "XLS");
    EXPECT_THAT(sheetByGnumeric("vacia.xls"), ElementsAre("C_DIGO|FECHA_DESDE|FECHA_DESDE2|X1ER_PAGO"));
}

TEST_F(ReportExport, AFailedGridExportReleasesTheCursor)
{
    EXPECT_THROW(exportGrid(grid, "z:\\falta\\a.xls", "XLS"), Error);
    EXPECT_EQ(xSelect(), 0);
    EXPECT_TRUE(reportDefinition().columns.empty());
}

TEST(ExportNames, FieldAndFileNames)
{
    for (const auto& [caption, name] : std::map<QString, QString>{{" Op. ", "OP_"},
                                                                  {"Nº", "N_"},
                                                                  {"", "X"},
                                                                  {"Ñu", "X_U"},
                                                                  {"_a b", "X_A_B"},
                                                                  {"Straße", "STRA_E"}})
        EXPECT_EQ(xvalatt(caption), name);
    for (const auto& [typed, full] : std::map<QString, QString>{{" informe ", "INFORME.XLS"},
                                                                {"c:\\tmp\\a.xls", "C:\\TMP\\A.XLS"},
                                                                {"a.txt", "A.TXT.XLS"},
                                                                {"", ".XLS"}})
        EXPECT_EQ(xgetFullName(typed, "xls "), full);
}

TEST(ExportNames, TheFileChooserTakesANewNameOrGivesNothing)
{
    const Sandbox sandbox;
    {
        const NextDialog chooser{[&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.nameFilters().size(), 5);
            EXPECT_EQ(files.nameFilters().last(), "DBF (dBASE) (*.DBF)");
            QTest::keyClicks(files.focusWidget(), sandbox.path("nuevo.xls"));
            QTest::keyClick(files.focusWidget(), Qt::Key_Return);
        }};
        EXPECT_EQ(xgetFile(), sandbox.path("nuevo.xls"));
    }
    const NextDialog chooser{[](QDialog& dialog) {
        EXPECT_THAT(dynamic_cast<QFileDialog&>(dialog).nameFilters(),
                    ElementsAre("Riched Text Format (*.RTF)"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }};
    EXPECT_EQ(xgetFile("Riched Text Format:RTF"), "");
}

} // namespace
} // namespace vardel::test
