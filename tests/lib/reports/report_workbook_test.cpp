/*
 * Exports the shared work cursor to a workbook and reads the file back with LibreOffice, Gnumeric
 * and a script that lists facts about cells, looks and names. A test defines columns between
 * xbegin and xend, adds records, may set headings or an order, and then calls exportWorkbook,
 * which gives the path that the spreadsheet program received. The failure tests check instead what
 * is left behind: messages, the status line and the private temporary folder. The last test does
 * without a cursor and writes single cells between xcreate and xquit.
 */
#include "workbook_fixture.h"

#include "lib/reports/free_workbook.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "support/file_size_limit.h"

#include <QDir>

namespace vardel::test {
namespace {

using testing::ElementsAre;

class ReportWorkbook : public WorkbookFixture {
protected:
    // The three records carry the awkward cases: a leading blank that must stay, an empty date, a
    // text that looks like a formula, and a text that looks like an escape sequence followed by a
    // control character. The amounts add up to 999,999.50 - 0.25 + 1,000 = 1,000,999.25 and the
    // units average (3 + 4 + 8) / 3 = 5, the figures that the tests look for.
    static void beginSales(const QString& totals, bool withRecords = true)
    {
        xbegin(false, totals);
        xnewatt("fecha", 'D', 8);
        xnewatt("cliente", 'C', 40, {}, {}, true);
        xnewatt("importe", 'N', 14, 2, "S");
        xnewatt("unidades", 'N', 5, {}, "P");
        xend();
        if (withRecords)
            addRecords({{QDate{2015, 3, 5}, " Peñarol y compañía limitada", 999'999.5_dec, 3},
                        {QDate{}, "=1+1", -0.25_dec, 4},
                        {QDate{2024, 2, 29}, "_x0041_\x01", 1000, 8}});
    }
};

TEST_F(ReportWorkbook, HasEveryBlockInItsPlaceAndStyle)
{
    // "C" puts the totals above the column titles, while "p" in the next test puts them under the
    // data.
    beginSales("C");
    xheader("Empresa");
    xtitle("Ventas");
    // Each line loses its outer blanks, and the line break at the end adds no empty row.
    xcomment("  uno \r\ndos\r\n");
    // The three lines start in row 6, column 3, so they fill C6 to C8. This pushes the totals to
    // row 9, the titles to row 11 and the data to rows 12 to 14.
    xcommentOnCell("a\nb\nc", 6, 3);
    xfoot("Fin");
    const QString file = exportWorkbook("Año 'dos' mil");

    // Texts come in quotes and numbers and dates without, so "=1+1" in quotes shows that it stayed
    // a text. The totals appear as results, which shows that the formulas can be calculated.
    EXPECT_THAT(sheetsByLibreOffice({file}),
                ElementsAre(ElementsAre(
                    R"("Empresa")", "", R"("Ventas")", "", R"("uno")", R"("dos"||"a")", R"(||"b")",
                    R"(||"c")", "||1,000,999.25|5", "", R"("FECHA"|"CLIENTE"|"IMPORTE"|"UNIDADES")",
                    R"(05/03/2015|" Peñarol y compañía limitada"|999,999.50|3)", R"(|"=1+1"|-0.25|4)",
                    "29/02/2024|\"_x0041_\x01\"|1,000.00|8", R"("Fin")")));
    const QString sheet = "Año 'dos' mil";
    const QString highlighted = "Arial 10 bold inverted ";
    // The filter and the named range run from the titles in row 11 to the last record in row 14
    // and leave out the foot. An apostrophe in the sheet name is doubled inside the reference.
    // Freezing at C12 keeps the titles and the first two columns in view.
    expectFacts(file, {{"rango_tabla", "'Año ''dos'' mil'!$A$11:$D$14"},
                       {sheet + " filter", "A11:D14"},
                       {sheet + " frozen", "C12"},
                       {sheet + "!A1 look", "Arial 10"},
                       {sheet + "!A3 look", "Arial 11 bold"},
                       {sheet + "!A5 look", "Arial 9"},
                       {sheet + "!C6 look", "Arial 9 bold"},
                       {sheet + "!A9 look", highlighted + "left top:medium bottom:thin"},
                       {sheet + "!C9", "f:=SUBTOTAL(9,C12:C14)"},
                       {sheet + "!D9", "f:=SUBTOTAL(1,D12:D14)"},
                       {sheet + "!A11 look", highlighted + "top:medium bottom:thin"},
                       {sheet + "!A12 look", "Arial 10 left dd/mm/yyyy"},
                       {sheet + "!B13", "s:=1+1"},
                       {sheet + "!C14 look", "Arial 10 right bottom:medium #,##0.00"}});
    // The longest text has 28 characters and the field 40, so a width taken from the field would
    // fall outside 25 to 35.
    EXPECT_NEAR(factsOf(file)[sheet + " width B"].toDouble(), 30, 5) << "fitted to the texts, not the field";
    EXPECT_THAT(user.statusLines, ElementsAre("Intentando abrir Microsoft Excel...",
                                              "Enviando información a Microsoft Excel...", ""));
}

TEST_F(ReportWorkbook, TotalsUnderTheDataAreLiveFormulas)
{
    beginSales("p");
    xfoot("Fin");
    // The order set here decides the order of the rows: -0.25 comes first, so the record with
    // "=1+1" lands in the second row.
    xindexon("importe");
    // A sheet name cannot contain a slash, so the sheet gets the default name Hoja1.
    const QString file = exportWorkbook("a/b");

    const QStringList rows = sheetByGnumeric(file);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[1], "|=1+1|-0.25|4");
    EXPECT_THAT(rows.mid(4), ElementsAre("||1000999.25|5", "", "Fin"));
    expectFacts(file, {{"sheets", "Hoja1"}, {"Hoja1!C5", "f:=SUBTOTAL(9,C2:C4)"}, {"Hoja1 filter", "A1:D4"}});
}

TEST_F(ReportWorkbook, WithoutRecordsThereAreOnlyTitles)
{
    // The titles stay in row 3, where totals above them would put them, but the totals row has
    // neither formula nor style, and there is no filter or named range.
    beginSales("C", false);
    expectFacts(exportWorkbook(), {{"Hoja1!A3", "s:FECHA"},
                                   {"Hoja1!C1", ""},
                                   {"Hoja1!C1 look", ""},
                                   {"Hoja1 filter", ""},
                                   {"rango_tabla", ""}});
}

TEST_F(ReportWorkbook, AValuePairShowsWhicheverOfItsFieldsIsFilled)
{
    // With true, the second and third fields share one column titled Valor: "Ana" is shown from
    // the text field, 12.5 from the number field, and the third record leaves the cell blank. The
    // name loses its leading blanks but the value keeps them. No totals row follows in row 5,
    // although "P" and "S" ask for one.
    xbegin(true, "P");
    xnewatt("dato", 'C', 10);
    xnewatt("texto", 'C', 4);
    xnewatt("numero", 'N', 8, 2, "S");
    xend();
    addRecords({{"  nombre", " Ana", 1}, {"saldo", "", 12.5_dec}, {"nada"}});
    expectFacts(exportWorkbook(), {{"Hoja1!B1", "s:Valor"},
                                   {"Hoja1!A2", "s:nombre"},
                                   {"Hoja1!B2", "s: Ana"},
                                   {"Hoja1!B2 look", "Arial 10 left"},
                                   {"Hoja1!B3", "n:12.5"},
                                   {"Hoja1!B3 look", "Arial 10 right"},
                                   {"Hoja1!B4", ""},
                                   {"Hoja1!B5 look", ""},
                                   {"Hoja1 frozen", "A2"},
                                   {"rango_tabla", "'Hoja1'!$A$1:$B$4"}});
}

TEST_F(ReportWorkbook, EachExportGetsAFileOfItsOwnInThePrivateFolder)
{
    beginSales("");
    EXPECT_EQ(exportWorkbook(), privateTempFolder() + "/Libro1.xlsx");
    EXPECT_EQ(exportWorkbook(), privateTempFolder() + "/Libro2.xlsx");
}

TEST_F(ReportWorkbook, TheUserIsToldWhenNoProgramOpensIt)
{
    // Replaces the fixture's program with one that fails. The export then reports this in a
    // message box instead of throwing, and removes the file.
    sandbox.installProgram("xdg-open", "exit 3");
    beginSales("");
    xexport({}, "MSE");
    ASSERT_THAT(user.boxTexts(), ElementsAre("Imposible abrir aplicación Microsoft Excel"));
    EXPECT_EQ(user.boxes[0].title, "ZELV");
    EXPECT_EQ(user.boxes[0].icon, MessageBox::Icon::Information);
    EXPECT_TRUE(QDir{privateTempFolder()}.isEmpty());
}

TEST_F(ReportWorkbook, AFullDiskNeverGivesAShortenedWorkbook)
{
    beginSales("");
    // Equal rows pack very well, and the second limit below depends on that difference in size.
    addRecords(std::vector<TableRecord>(500, {QDate{2015, 3, 5}, "igual", 1, 1}));
    // The larger limit leaves room for the packed file, but not for the sheet before it is packed.
    for (const rlim_t bytes : {1'000, 30'000}) {
        {
            // The inner block ends the limit before the checks run.
            const FileSizeLimit limit{bytes};
            EXPECT_THROW(xexport({}, "MSE"), Error) << bytes;
        }
        EXPECT_TRUE(QDir{privateTempFolder()}.isEmpty());
        // The status line is cleared even though the export ended with an exception.
        EXPECT_EQ(user.statusLines.last(), "");
    }
    EXPECT_FALSE(fileExists("opened"));
}

TEST_F(ReportWorkbook, AWorkbookCanBeFilledCellByCell)
{
    xcreate();
    // The row comes before the column: column 28 is 26 + 2, hence AB2. The text stays a text
    // despite its equals sign.
    xceldas(2, 28, "=A1");
    xceldas(1, 1, 1);
    xceldas(1, 1, -12.5_dec);
    // An empty date leaves the cell alone, so A1 keeps the -12.5 that replaced the 1.
    xceldas(1, 1, QDate{});
    xceldas(1, 2, QDateTime{{2024, 2, 29}, {18, 30, 15}});
    xceldas(1, 3, true);
    // Rows count from 1 to 1,048,576, the last row of an xlsx sheet, and the numbers just outside
    // are refused.
    EXPECT_THROW(xceldas(0, 1, 1), Error);
    EXPECT_THROW(xceldas(1'048'577, 1, 1), Error);
    xshow();
    xquit();
    expectFacts(opened(), {{"Hoja1!A1", "n:-12.5"},
                           {"Hoja1!B1", "d:2024-02-29 18:30:15"},
                           {"Hoja1!C1", "b:True"},
                           {"Hoja1!AB2", "s:=A1"}});
    // After xquit there is no workbook to write to until xcreate is called again.
    EXPECT_THROW(xceldas(1, 1, 1), Error);
}

} // namespace
} // namespace vardel::test
