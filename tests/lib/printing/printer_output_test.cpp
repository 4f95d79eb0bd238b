#include "lib/printing/printer_output.h"

#include "platform/values/error.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vardel::test {
namespace {

class PrinterOutput : public testing::Test {
protected:
    PrinterOutput()
    {
        sandbox.installProgram("lpstat", "cat <<END\n"
                                         "device for Caja: usb://Tickets/T1?serial=1\n"
                                         "device for Caja_red: socket://10.0.0.7:9100\n"
                                         "device for Facturas: smb://ana:clave@grupo/central/Laser%202\n"
                                         "END");
        sandbox.installProgram(
            "lp", R"(while [ $# -gt 1 ]; do printf '%s|' "$1"; shift; done >options; cp "$1" job)");
    }
    ~PrinterOutput() override { xPrint(""); }

    Sandbox sandbox;
};

TEST_F(PrinterOutput, RawTextReachesThePrinterThatTheNameStandsFor)
{
    const struct {
        const char* name;
        const char* destination;
        const char* options;
    } cases[] = {
        {" caja_R ", "Caja_red", "-d|Caja_red|"},
        {"caja", "", ""},
        {"FACT", R"(\\central\Laser 2)", "-d|Facturas|"},
        {"red", "", ""},
        {R"(\\otro\a; rm b)", R"(\\otro\a; rm b)", "-h|otro|-d|a; rm b|"},
        {"  ", "", ""},
    };
    for (const auto& [name, destination, options] : cases) {
        SCOPED_TRACE(name);
        xPrint(name);
        EXPECT_EQ(printerDestination(), destination);
        lpr("\x1b@Año\r\n");
        EXPECT_EQ(readFile("options"), options + QByteArray{"-s|-o|raw|"});
        EXPECT_EQ(readFile("job"), "\x1b@A\xf1o\r\n");
    }
}

TEST_F(PrinterOutput, AJobThatCannotGoOutIsAnError)
{
    xPrint(R"(\\servidor)");
    EXPECT_THROW(lpr("x"), Error);

    xPrint("");
    sandbox.installProgram("lp", "echo >>attempts; [ $(wc -l <attempts) = 4 ]");
    RecordedMessages user;
    user.answers = {Answer::Yes, Answer::No, Answer::Yes};
    EXPECT_THROW(lpr("x"), Error);
    EXPECT_NO_THROW(lpr("x"));
    EXPECT_EQ(user.boxTexts(),
              QStringList(3, "La impresora predeterminada no está lista. ¿Reintenta? (S/N)"));
}

TEST_F(PrinterOutput, OneLineGoesToThePrinterThatTheUserPicks)
{
    xPrint("caja_red");
    {
        const NextDialog user{[](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }};
        xxprint("nada");
    }
    EXPECT_EQ(printerDestination(), "Caja_red");

    const NextDialog user{[&](QDialog& dialog) {
        QPrinter* printer = dynamic_cast<QPrintDialog&>(dialog).printer();
        dialog.QDialog::done(QDialog::Accepted);
        printer->setOutputFileName(sandbox.path("line.pdf"));
    }};
    xxprint("Señal de prueba");
    EXPECT_EQ(runTool("pdftotext", {"line.pdf", "-"}).output.trimmed(), "Señal de prueba");
    EXPECT_EQ(printerDestination(), "");
}

TEST(ReportPrinter, TakesDefaultsForWhatIsNotGiven)
{
    outputfile("saldos", "RTF");
    EXPECT_EQ(reportPrinter().documentName, "saldos");
    EXPECT_EQ(reportPrinter().format, ReportPrinter::Format::Rtf);
    outputfile(" ", "PDF");
    EXPECT_EQ(reportPrinter().documentName, "dummy");
    EXPECT_EQ(reportPrinter().format, ReportPrinter::Format::Native);
}

} // namespace
} // namespace vardel::test
