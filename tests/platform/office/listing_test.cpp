/*
 * Prints tables to PDF files and reads their text back with pdftotext, so that what a reader sees
 * is compared and not the drawing calls. The fixture's print() makes the file, and printedPages()
 * turns it into a list of lines for each page. The tests then follow the records across page
 * breaks, both downwards and sideways. The last one checks that a failed print raises an Error and
 * leaves an earlier file alone.
 */
#include "platform/office/printing/listing.h"

#include "platform/values/error.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/table_holding.h"
#include "support/tools.h"

#include <QPrinter>

#include <gmock/gmock.h>

namespace vardel::test {
namespace {

using testing::ElementsAre;

class Listing : public testing::Test {
protected:
    static void print(const LocalTable& table, const QString& file)
    {
        QPrinter printer{QPrinter::HighResolution};
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize::A4);
        printListing(Extract{table}, printer);
    }

    /// The lines of each page, with single blanks between their words.
    static std::vector<QStringList> printedPages(const LocalTable& table)
    {
        print(table, "listing.pdf");
        const QString text = runTool("pdftotext", {"-layout", "-enc", "UTF-8", "listing.pdf", "-"}).output;
        std::vector<QStringList> pages;
        // The tool ends each page with a form feed, so the empty piece after the last one is no
        // page and is skipped.
        for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts)) {
            QStringList& lines = pages.emplace_back(page.split(u'\n'));
            for (QString& line : lines)
                line = line.simplified();
            // Lines of nothing but blanks become empty only when simplified, so they are removed
            // after that step.
            lines.removeAll(QString{});
        }
        return pages;
    }

    Sandbox sandbox;
};

TEST_F(Listing, EveryRecordIsPrintedOnceUnderAHeadingOnEachPage)
{
    sessionSettings() = decimalComma;
    LocalTable table{{{"NOMBRE", 'C', 200}, {"SALDO", 'N', 8, 2}, {"FECHA", 'D'}}};
    // A table without records still gives one page, with the heading and the page number.
    EXPECT_THAT(printedPages(table), ElementsAre(ElementsAre("NOMBRE SALDO FECHA", "Página 1 de 1")));

    QStringList expected;
    for (int number = 1; number <= 150; ++number) {
        // The line break inside the text must not start a second printed line: it is expected as a
        // blank, so one record stays one line.
        table.append({"Peña\nrol", -number, QDate{2015, 3, 5}});
        expected << QString("Peña rol -%1,00 05/03/2015").arg(number);
    }
    const std::vector<QStringList> pages = printedPages(table);
    ASSERT_EQ(pages.size(), 3);
    QStringList printed;
    int number = 0;
    // Each page is copied, because taking off its heading and its footer changes the list. What
    // remains is joined over all pages, so a record lost or repeated at a page break shows in the
    // final comparison.
    for (QStringList page : pages) {
        EXPECT_EQ(page.takeFirst(), "NOMBRE SALDO FECHA");
        EXPECT_EQ(page.takeLast(), QString("Página %1 de 3").arg(++number));
        printed += page;
    }
    EXPECT_EQ(printed, expected);
}

TEST_F(Listing, WideLinesContinueOnFurtherPages)
{
    const QString first(150, u'x');
    // The closing z differs from the rest, so a text cut off at its end or continued in the wrong
    // order is noticed.
    const QString second = QString(300, u'y') + u'z';
    const auto pages = printedPages(tableHolding({"A", "B", "C"}, {{first, second, 7}}));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_THAT(pages[0], ElementsAre("A", first, "Página 1 de 3"));
    // The 301 characters of the second column do not fit on one page. The pieces on pages 2 and 3
    // must join without a gap or a repeated letter, and the last column follows. For a page with
    // too few lines, value() gives an empty text instead of reading past the end.
    EXPECT_EQ(pages[1].value(1) + pages[2].value(1), second + " 7");
}

TEST_F(Listing, AFileThatCannotBeWrittenIsReportedAndKept)
{
    const LocalTable table = tableHolding({"A"}, {{1}});
    EXPECT_THROW(print(table, "missing/listing.pdf"), Error);
    writeFile("listing.pdf", "earlier");
    {
        // The limit of 1,000 bytes makes the writing fail after it has begun, unlike the missing
        // folder above.
        const FileSizeLimit fullDisk{1'000};
        EXPECT_THROW(print(table, "listing.pdf"), Error);
    }
    EXPECT_EQ(readFile("listing.pdf"), "earlier");
}

} // namespace
} // namespace vardel::test
