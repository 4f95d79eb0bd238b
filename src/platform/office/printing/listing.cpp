/*
 * Lays an extract out as monospaced text and paints it page by page on a printer or into a PDF
 * file. Lines turns the rows into text of equal length and cuts that length into strips;
 * arrangePage settles margins, orientation and font size; paint combines the two, one strip and
 * one block of rows to a page. The page must be arranged before the strips are cut and painting
 * begins, since the number of characters across depends on it. printListing chooses between
 * printer and file and deals with failure.
 */
#include "platform/office/printing/listing.h"

#include "platform/host/files.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/office/printing/printer_dialog.h"
#include "platform/values/error.h"
#include "platform/values/session_settings.h"

#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>

namespace vardel {
namespace {

// Blanks between two columns; strips counts with the same gap that joined writes.
constexpr int columnGap = 2;
constexpr double largestFont = 10;
// When a line does not fit upright at this size the page is turned, and only then may the font
// shrink down to smallestFont.
constexpr double smallestUprightFont = 7;
constexpr double smallestFont = 6;
constexpr double fontStep = 0.5;
constexpr double marginInMillimetres = 12;

/// The rows as lines of equal length, with every column as wide as its longest text.
class Lines {
public:
    // Keeps a reference to the extract, which must outlive the object. The widths must cover the
    // longest text, because padding does not shorten a longer one and the columns after it would
    // leave their strips.
    explicit Lines(const Extract& extract) : m_extract(extract)
    {
        for (int column = 0; column < extract.columnCount(); ++column)
            m_widths.push_back(extract.widthWithHeading(column));
    }

    QString heading() const
    {
        return joined([&](int column) { return m_extract.field(column).name; });
    }

    QString line(int row) const
    {
        return joined(
            [&](int column) { return m_extract.text(row, column, sessionSettings().decimalSeparator); });
    }

    struct Strip {
        int start;
        int length;
    };

    /// The pieces, of at most `room` characters, that go on pages side by side. A column is split only when
    /// it is wider than a page.
    std::vector<Strip> strips(int room) const
    {
        std::vector<Strip> strips;
        int position = 0;
        for (const int width : m_widths) {
            const int end = position + width;
            // Widths 10, 20 and 30 with room for 40 give the strips {0, 32} and {34, 30}: the
            // second column ends at 32 and still fits, the third would end at 64. The gap before a
            // new strip is left out.
            if (!strips.empty() && end - strips.back().start <= room) {
                strips.back().length = end - strips.back().start;
            } else {
                // A column of 100 with room for 40 becomes {0, 40}, {40, 40} and {80, 20}. The
                // room must be at least 1 or this would not end; charactersAcross sees to that.
                for (; position < end; position += room)
                    strips.push_back({position, std::min(room, end - position)});
            }
            // Counted from end, because the loop above may have stepped past it: to 120 in that
            // example, where the next column starts at 102.
            position = end + columnGap;
        }
        return strips;
    }

private:
    template <typename TextOf>
    QString joined(TextOf textOf) const
    {
        QStringList cells;
        for (int column = 0; column < m_extract.columnCount(); ++column) {
            const QString text = textOf(column);
            cells << (m_extract.alignsRight(column) ? text.rightJustified(m_widths[column])
                                                    : text.leftJustified(m_widths[column]));
        }
        QString line = cells.join(QString(columnGap, u' '));
        // A tab or line break within a cell would upset the columns. Each is replaced by one
        // blank, so the length stays the same.
        std::replace_if(
            line.begin(), line.end(), [](QChar character) { return !character.isPrint(); }, u' ');
        return line;
    }

    const Extract& m_extract;
    std::vector<int> m_widths;
};

QFont listingFont(double points)
{
    QFont font{"Courier New"};
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    return font;
}

int charactersAcross(const QPagedPaintDevice& printer, double points)
{
    // Measured with the printer's own resolution. One digit stands for any character, which holds
    // only for a monospaced font.
    const QFontMetricsF metrics{listingFont(points), &printer};
    return std::max(1, static_cast<int>(printer.width() / metrics.horizontalAdvance(u'0')));
}

/// Sets the page up for lines of that length, and gives their font size.
double arrangePage(QPagedPaintDevice& printer, qsizetype lineLength)
{
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    const auto widened = [](double margin) { return std::max(margin, marginInMillimetres); };
    // Margins are only ever widened: 5 mm becomes 12, while 20 stays. This comes before the
    // measuring, as it changes the width of the printer's page.
    printer.setPageMargins(
        {widened(chosen.left()), widened(chosen.top()), widened(chosen.right()), widened(chosen.bottom())},
        QPageLayout::Millimeter);
    if (charactersAcross(printer, smallestUprightFont) < lineLength)
        printer.setPageOrientation(QPageLayout::Landscape);

    double points = largestFont;
    // On an upright page this stops at 7 points at the latest, where the line is known to fit. On
    // a turned one it may reach 6 with the line still too long, and strips then divides it.
    while (points > smallestFont && charactersAcross(printer, points) < lineLength)
        points -= fontStep;
    return points;
}

/// False when the printer does not take the pages.
bool paint(const Extract& extract, QPagedPaintDevice& printer)
{
    const Lines lines{extract};
    const QString heading = lines.heading();
    const double points = arrangePage(printer, heading.size());
    const std::vector<Lines::Strip> strips = lines.strips(charactersAcross(printer, points));

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont font = listingFont(points);
    const QFontMetricsF metrics{font, &printer};
    painter.setFont(font);
    painter.setPen(QPen{Qt::black, metrics.lineWidth()});
    const double lineHeight = metrics.lineSpacing();
    // The heading takes two lines with its rule, and the page number two with the space above it.
    const int rowsOnPage = std::max(1, static_cast<int>(printer.height() / lineHeight) - 4);
    // Rounded up, and at least one, so that an empty extract still prints its heading. With 56
    // rows to a page, 120 rows take (120 + 55) / 56 = 3 pages down; two strips make 6 in all.
    // Without columns there are no strips and no pages, so the divisions by their number below are
    // not reached.
    const int pagesDown = std::max(1, (extract.rowCount() + rowsOnPage - 1) / rowsOnPage);
    const int pageCount = pagesDown * static_cast<int>(strips.size());

    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        const Lines::Strip strip = strips[page % strips.size()];
        // The text is placed by its baseline, so the ascent is added to the top of the line.
        const auto draw = [&](int lineNumber, const QString& line) {
            painter.drawText(QPointF{0, lineNumber * lineHeight + metrics.ascent()},
                             line.mid(strip.start, strip.length));
        };
        draw(0, heading);
        painter.drawLine(
            QLineF{0, 1.4 * lineHeight, strip.length * metrics.horizontalAdvance(u'0'), 1.4 * lineHeight});
        // The strips of one block of rows come one after another. With two strips and 56 rows,
        // pages 0 and 1 start at row 0, and page 2 at 2 / 2 * 56 = 56. The division has to come
        // first.
        const int firstRow = page / static_cast<int>(strips.size()) * rowsOnPage;
        for (int row = firstRow; row < std::min(firstRow + rowsOnPage, extract.rowCount()); ++row)
            draw(2 + row - firstRow, lines.line(row));
        painter.drawText(QRect{0, 0, printer.width(), printer.height()}, Qt::AlignRight | Qt::AlignBottom,
                         QString("Página %1 de %2").arg(page + 1).arg(pageCount));
        messages().keepResponsive();
    }
    // Ending the painter completes the job, so the printer is asked for a failure only afterwards.
    return painter.end() && !printerCalls().failed(printer);
}

} // namespace

void printListing(const Extract& extract, QPagedPaintDevice& printer)
{
    const PrinterCalls& printing = printerCalls();
    const QString target = printing.outputFileName(printer);
    if (target.isEmpty())
        return printWithRetries(printing.printerName(printer), [&] { return paint(extract, printer); });

    // Qt would write straight over the chosen file, and does not notice a full disk.
    QTemporaryFile aside{privateTempFolder() + "/listadoXXXXXX.pdf"};
    // Stays empty when the file cannot be opened or painted, so those failures end in the same
    // error as an incomplete document.
    QByteArray document;
    if (aside.open()) {
        printing.setOutputFileName(printer, aside.fileName());
        if (paint(extract, printer))
            document = aside.readAll();
    }
    // A complete PDF ends with this marker. The check comes before the target is touched, so a
    // failed listing leaves an existing file as it was.
    if (!document.right(16).contains("%%EOF"))
        throw Error("No se pudo imprimir el listado. Verifique que haya espacio en el disco.");
    replaceFile(target, document);
}

} // namespace vardel
