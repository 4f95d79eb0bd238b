/*
 * Writes the report's texts as blocks from row 1 downwards, passing over blank ones. The cell
 * comment goes to its own place, apart from that sequence, and the row returned lies below both.
 */
#include "lib/reports/report_texts.h"

#include "lib/system/text_lines.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

QStringList linesOf(const QString& text)
{
    QStringList lines = textLines(text);
    for (QString& line : lines)
        line = trimBlanks(line);
    return lines;
}

} // namespace

int writeReportTexts(Worksheet& sheet, const ReportDefinition& report, int column, const QString& tableName)
{
    int row = 1;
    // An empty row follows a block: header, title and table name stand in rows 1, 3 and 4, and the
    // next free row is 6.
    const auto writeBlock = [&](const QStringList& lines, const CellStyle& style) {
        for (const QString& line : lines)
            sheet.write({row++, column}, line, sheet.addStyle(style));
        ++row;
    };
    if (!isBlank(report.header))
        writeBlock({report.header}, {});
    if (!isBlank(report.title))
        writeBlock({report.title}, {.fontSize = 11, .bold = true});
    if (!isBlank(tableName)) {
        // It reads as a subtitle, so no empty row parts it from the title.
        if (!isBlank(report.title))
            --row;
        writeBlock({tableName}, {.bold = true, .italic = true});
    }
    if (!isBlank(report.comment))
        writeBlock(linesOf(report.comment), {.fontSize = 9});

    const ReportDefinition::CellComment& comment = report.cellComment;
    if (isBlank(comment.text) || comment.row < 1 || comment.column < 1)
        return row;
    int commentRow = comment.row;
    for (const QString& line : linesOf(comment.text))
        sheet.write({commentRow++, comment.column}, line, sheet.addStyle({.fontSize = 9, .bold = true}));
    // A comment of two lines from row 8 leaves commentRow at 10, which wins over blocks that end
    // at 6.
    return std::max(row, commentRow);
}

} // namespace vardel
