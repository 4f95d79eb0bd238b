/*
 * Runs LibreOffice and Gnumeric on spreadsheet files and turns what they read into lists of rows
 * for comparison. Both results go through rowsOf, which evens out the ends of the rows and of the
 * sheet. A failed run is reported as a test failure, but the functions still return what they
 * have.
 */
#include "support/document_readers.h"

#include "support/sandbox.h"
#include "support/tools.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

/// Without the empty cells at the end of each row, which depend on the reader.
QStringList rowsOf(const QByteArray& text)
{
    // The row "a"|12|| becomes "a"|12, while an empty cell between two others stays.
    static const QRegularExpression emptyCells{R"(\|+$)"};
    QStringList rows = QString::fromUtf8(text).split(u'\n');
    for (QString& row : rows)
        row.remove(emptyCells);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

} // namespace

QString convertWithLibreOffice(const QStringList& files, const QString& target)
{
    QTemporaryDir folder{QDir::current().filePath("converted")};
    // The caller reads the results after this object is gone, so it must not delete them.
    folder.setAutoRemove(false);
    // A profile in the current folder keeps the run apart from the user's own LibreOffice.
    const QString profile = QUrl::fromLocalFile(QDir::current().filePath("office-profile")).toString();
    const ToolResult result =
        runTool("env", QStringList{"LC_ALL=C.UTF-8", "soffice", "-env:UserInstallation=" + profile,
                                   "--headless", "--convert-to", target, "--outdir", folder.path()} +
                           files);
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    return folder.path();
}

std::vector<QStringList> sheetsByLibreOffice(const QStringList& files, int sheet)
{
    // Separator, quote, UTF-8, then: quote every text, cells as shown, and the sheet.
    const QDir folder{convertWithLibreOffice(
        files, QString("csv:Text - txt - csv (StarCalc):124,34,76,1,,0,true,false,true,false,false,%1")
                   .arg(sheet == 0 ? -1 : sheet))};
    std::vector<QStringList> sheets;
    for (const QString& file : files) {
        // Each sheet comes out as a file named after its document, a hyphen and the sheet, so the
        // sheets of lista.xlsx are matched by lista-*.
        for (const QString& name : folder.entryList({QFileInfo{file}.completeBaseName() + "-*"}, QDir::Files))
            sheets.push_back(rowsOf(readFile(folder.filePath(name))));
    }
    return sheets;
}

QStringList sheetByGnumeric(const QString& file)
{
    const ToolResult result = runTool(
        "env", {"LC_ALL=C.UTF-8", "ssconvert", "--recalc", "--export-type=Gnumeric_stf:stf_assistant",
                "--export-options=separator=| quoting-mode=never eol=unix format=automatic", file, "fd://1"});
    EXPECT_EQ(result.status, 0) << result.errors.toStdString();
    return rowsOf(result.output);
}

} // namespace vardel::test
