/*
 * Converts RTF files to PDF in the private temporary folder with an external office program and
 * checks the text of the result. A path is returned only for a PDF made by this run, and an empty
 * text stands for failure. ChkParms checks and completes the file name.
 */
#include "lib/system/rtf_to_pdf.h"
#include "platform/host/paths.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vardel {
namespace {

const QByteArray rtf = R"({\rtf1\ansi\ansicpg1252 Informe del {\b a\'f1o}\par})";

TEST(RtfToPdf, ConvertsARealDocument)
{
    const test::Sandbox sandbox;
    // The name has a leading hyphen, a blank and an inner dot: it must not be read as an option,
    // and only the last extension is replaced.
    const QString pdf = R"(c:\windows\temp\-informe v1.2.pdf)";
    test::writeFile("-Informe v1.2.RTF", rtf);
    test::writeFile(pdf, "older");

    ASSERT_EQ(xrtf2pdf(" -INFORME v1.2.Rtf "), pdf);
    EXPECT_EQ(test::runTool("pdftotext", {hostPath(pdf), "-"}).output.trimmed(), "Informe del año");
    // Nothing but the PDF may remain in the folder.
    EXPECT_EQ(QDir{privateTempFolder()}.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"-informe v1.2.pdf"});
}

TEST(RtfToPdf, AnOlderPdfIsNeverTakenForTheResult)
{
    test::Sandbox sandbox;
    const QString pdf = R"(c:\windows\temp\informe.pdf)";
    test::writeFile("informe.rtf", rtf);
    test::writeFile(pdf, "older");

    const QString path = qEnvironmentVariable("PATH");
    // With no office program to be found, the result is empty and the older PDF stays.
    sandbox.setVariable("PATH", sandbox.path());
    EXPECT_EQ(xrtf2pdf("informe.rtf"), "");
    EXPECT_TRUE(fileExists(pdf));

    sandbox.setVariable("PATH", path);
    // Exit status 0 without a new file is still a failure. The older PDF is gone by then, so it
    // cannot be mistaken for the result.
    sandbox.installProgram("soffice", "exit 0");
    EXPECT_EQ(xrtf2pdf("informe.rtf"), "");
    EXPECT_FALSE(fileExists(pdf));
}

TEST(RtfToPdf, TakesOnlyExistingRtfFiles)
{
    const test::Sandbox sandbox;
    for (const char* file : {"a.rtf", "a.doc", R"(D:\b.rtf)"})
        test::writeFile(file, rtf);
    const std::tuple<QString, bool, QString> cases[] = {
        {"a.rtf", true, sandbox.path() + R"(\a.rtf)"},
        {R"(d:\b.rtf)", true, R"(d:\b.rtf)"},
        {R"(d:\a.rtf)", false, R"(d:\a.rtf)"},
        {"a.doc", false, "a.doc"},
    };
    // The cases are copied because ChkParms changes the name in place: a bare RTF name gets the
    // current folder in front, and refused names stay as they are.
    for (auto [name, usable, completed] : cases) {
        EXPECT_EQ(ChkParms(name), usable);
        EXPECT_EQ(name, completed);
    }
    EXPECT_EQ(xrtf2pdf("a.doc"), "");
}

} // namespace
} // namespace vardel
