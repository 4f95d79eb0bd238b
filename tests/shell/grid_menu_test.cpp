/*
 * Drives the menu that a right click on a grid's header opens: exporting rows to a file, opening
 * them as a workbook, and the dialog that asks for a name and a format. The fixture's helpers go
 * from the header through the menu entry to the dialog, and the tests compare the files written or
 * the two strings handed back. The question asked before overwriting is also checked for awkward
 * line breaks.
 */
#include "lib/reports/export_dialog.h"
#include "shell/main_panel.h"
#include "support/console.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTextLayout>

namespace vardel::test {
namespace {

/// Whether the open box, were its text broken into lines at any width up to that of its label, would leave a
/// question or an exclamation mark alone on a line, or the mark that opens one at the end of a line.
bool leavesAMarkAlone(ScreenDriver& driver)
{
    return driver.inspect([](MainWindow&) {
        // A message box must be open when this is called, as the label is looked up in the active
        // modal widget.
        const auto* label = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        const QString text = label->text();
        QTextOption wrapping;
        wrapping.setWrapMode(QTextOption::WordWrap);
        bool alone = false;
        // A mark may be stranded at a single width, so the text is laid out afresh for each one,
        // pixel by pixel, until the first hit.
        for (int width = label->contentsRect().width(); width > 40 && !alone; --width) {
            QTextLayout layout{text, label->font()};
            layout.setTextOption(wrapping);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // Trimming drops the space at the break: a line ending in "existe, ¿ " becomes
                // "existe, ¿" and counts.
                const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
                alone = alone || shown == "?" || shown == "!" || shown.endsWith(u'¿') || shown.endsWith(u'¡');
            }
            layout.endLayout();
        }
        return alone;
    });
}

class GridMenu : public Console {
protected:
    void chooseFromMenu(const QString& entry)
    {
        clickHeader(1, Qt::RightButton);
        chooseEntry(entry);
    }
    void exportAsText(const QString& name)
    {
        chooseFromMenu("Exportar a un archivo");
        fillIn({name});
        // The four Downs depend on the order of the format list.
        press("Down Down Down Down Return");
    }
};

TEST_F(GridMenu, ExportsTheLoadedRowsInTheirLoadedOrder)
{
    open([this] { runMainPanel(app); });
    click("CW2546V15");
    fillIn({"8", ""});
    // The header click sorts the grid, yet the export must still list 8 before 9, as loaded.
    clickHeader(2);
    exportAsText("lista");
    EXPECT_EQ(form(), "CW2546");
    // Accented letters are single bytes here. The literal is split after \xCD because the hex
    // escape would otherwise swallow the A that follows.
    EXPECT_EQ(readFile("LISTA.TXT"), "\t8\tSOF\xCD"
                                     "A\tsgonzalez\tGERENCIA\r\n"
                                     "\t9\tRAM\xD3N\trolivera\tDEPOSITO\r\n");
}

TEST_F(GridMenu, AnExistingFileIsReplacedOnlyAfterYesAndAFailureIsOnlyAMessage)
{
    writeFile("datos/lista.txt", "antes");
    open([this] { screens.tescala(2); });
    exportAsText("datos\\lista");
    EXPECT_EQ(boxTitle(), "ZELV");
    // Measured before the answer, which closes the box.
    EXPECT_FALSE(leavesAMarkAlone(*this));
    EXPECT_EQ(answer("No"), "El archivo datos\\lista.txt ya existe, ¿ desea sobreescribirlo ?")
        << "named as it is on the disk";
    EXPECT_EQ(text("fileName"), "DATOS\\LISTA.TXT");
    EXPECT_EQ(readFile("datos/lista.txt"), "antes");
    // After No the dialog is still open with its name, so Alt+C asks again and Return lets the
    // file be replaced.
    press("Alt+C Return");
    EXPECT_THAT(readFile("datos/lista.txt").toStdString(), testing::HasSubstr("2.00\t10.00\t67500\t1690"));

    exportAsText("no\\hay\\carpeta");
    EXPECT_THAT(answer().toStdString(), testing::HasSubstr("CARPETA.TXT"));
    EXPECT_EQ(form(), "CT527");
}

TEST_F(GridMenu, OpensAWorkbookInTheDesktopsProgram)
{
    sandbox.installProgram("xdg-open", R"(cp "$1" opened.xlsx)");
    int branch = 0;
    open([&] { screens.wselsucu(branch); });
    chooseFromMenu("Abrir en Microsoft Excel");
    // The installed script copies the file it is given, so its content can be read here. An .xlsx
    // is a zip archive, which begins with "PK".
    EXPECT_EQ(box(), "");
    EXPECT_TRUE(readFile("opened.xlsx").startsWith("PK"));
}

TEST_F(GridMenu, TheDialogHandsBackItsChoiceOrBlanks)
{
    QString name = "antes";
    QString format;
    open([&] { wexpxls(name, format); });
    press("Tab F4 Esc");
    // Cancelling blanks both strings, 40 spaces together, rather than leaving "antes".
    EXPECT_EQ(name + format, QString(40, u' '));

    open([&] { wexpxls(name, format); });
    fillIn({"informe"});
    press("Down Tab");
    EXPECT_EQ(name + format, "INFORME.XLSXL5");

    SCOPED_TRACE("the file button from the format list");
    format.clear();
    open([&] { wexpxls(name, format); });
    press("Tab");
    ASSERT_EQ(focus(), "format");
    click("Seleccionar");
    EXPECT_EQ(inspect([](MainWindow&) {
                  const QWidget* chooser = QApplication::activeModalWidget();
                  return chooser ? chooser->windowTitle() : QString{};
              }),
              "Seleccionar archivo");
    press("Esc");
    // The joined strings match only if the focus is on fileName and that field is blank.
    EXPECT_EQ(focus() + text("fileName").trimmed(), "fileName");
    press("Esc");

    // A format given beforehand is fixed: its list is disabled, and the extension follows it.
    format = "RTF";
    open([&] { wexpxls(name, format); });
    EXPECT_EQ(text("format"), "Riched Text Format (RTF)");
    EXPECT_FALSE(isEnabled("format"));
    fillIn({"carta"});
    press("Return");
    EXPECT_EQ(name + format, "CARTA.RTFRTF");
}

} // namespace
} // namespace vardel::test
