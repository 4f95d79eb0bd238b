/*
 * Holds what the Excel and Lotus writers have in common: the size check, the walk over the cells
 * and the column widths. checkFits must run before forEachCell, which narrows rows and columns to
 * 16 bits without a check of its own. Texts are measured as the walk reaches them, so an Error can
 * come after cells have been handed over.
 */
#include "platform/tables/export/sheet_cells.h"

#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {

void checkFits(const Extract& extract, const SheetLimits& limits)
{
    constexpr int maxColumns = 256;
    const auto check = [&](int count, int limit, const char* what) {
        if (count > limit)
            throw Error(
                QString("El formato %1 admite hasta %2 %3 y hay %4 para exportar. Elija otro formato.")
                    .arg(limits.formatName)
                    .arg(limit)
                    .arg(what)
                    .arg(count));
    };
    // The heading takes one of the rows: a limit of 2,048 admits 2,047 records.
    check(extract.rowCount(), limits.rows - 1, "registros");
    check(extract.columnCount(), maxColumns, "columnas");
}

void forEachCell(const Extract& extract, const SheetLimits& limits, const CellWriter& write)
{
    const auto writeCell = [&](int row, int column, const Value& content) {
        // Trimming comes first, so that a text of blanks turns empty, then null, and is skipped
        // below, and trailing blanks do not count towards the length limit.
        const Value value =
            spreadsheetValue(content.type() == ValueType::Text ? trimRight(content.text()) : content);
        if (value.type() == ValueType::Text && value.text().size() > limits.textLength)
            throw Error(
                QString("El formato %1 admite textos de hasta %2 caracteres y el campo %3 tiene uno de "
                        "%4. Elija otro formato.")
                    .arg(limits.formatName)
                    .arg(limits.textLength)
                    .arg(extract.field(column).name)
                    .arg(value.text().size()));
        if (!value.isNull())
            write(static_cast<quint16>(row), static_cast<quint16>(column), value);
    };

    for (int column = 0; column < extract.columnCount(); ++column)
        writeCell(0, column, extract.field(column).name);
    for (int row = 0; row < extract.rowCount(); ++row) {
        for (int column = 0; column < extract.columnCount(); ++column)
            writeCell(row + 1, column, extract.value(row, column));
    }
}

int sheetColumnWidth(const Extract& extract, int column)
{
    // Capitals are wider than the digits in which columns are measured. 72 is the most that Lotus takes.
    constexpr int maxWidth = 72;
    // A name of 10 characters counts as 13, so with a declared width of 8 the column gets 15; a
    // text field of 100 gets 72.
    const auto nameWidth = static_cast<int>(extract.field(column).name.size() * 4 / 3);
    return std::min(std::max(extract.declaredWidth(column), nameWidth) + 2, maxWidth);
}

} // namespace vardel
