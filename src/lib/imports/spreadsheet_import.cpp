/*
 * Converts tab-separated text into a typed table and starts a report on it. Row 1 gives the field
 * names and row 2 the types, and then every row from the second on is converted by valueFor, which
 * may still widen a text field. The table is therefore built after the last record has been
 * converted. fromexcel passes it on only when it is complete.
 */
#include "lib/imports/spreadsheet_import.h"

#include "lib/imports/tab_separated.h"
#include "lib/reports/grid_export.h"
#include "lib/reports/work_cursor.h"
#include "lib/system/text_lines.h"
#include "lib/system/value_types.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr int maxColumns = 256;
// Rows beyond this count are left out without a message.
constexpr int maxRecords = 65'535;
constexpr int nameLength = 10;
constexpr int numberWidth = 14;
constexpr int numberDecimals = 4;
constexpr int narrowestText = 30;
constexpr int widestText = 254;

TableField fieldFor(const QString& heading, const QString& firstCell)
{
    const QString name = xvalatt(heading);
    switch (cellValue(firstCell).type()) {
    case ValueType::Number:
        return {name, 'N', numberWidth, numberDecimals};
    case ValueType::Date:
    case ValueType::DateTime:
        return {name, 'D'};
    default:
        return {name, 'C', narrowestText};
    }
}

/// A text field takes the cell as it is written, so that "007" or "12.75" arrive whole, and grows with it.
Value valueFor(TableField& field, const QString& cell)
{
    if (field.valueType() != ValueType::Text)
        return xcast(cellValue(cell), field.type);
    // A cell of 255 characters makes the field a memo, and no later cell turns it back. Up to 254
    // the width only grows: 30 at first, 45 after a cell of 45 characters, and still 45 after one
    // of 12.
    if (cell.size() > widestText)
        field.type = 'M';
    else
        field.width = std::max(field.width, static_cast<int>(cell.size()));
    return cell;
}

} // namespace

bool fromexcel(const QString& path)
{
    if (!fileExists(path))
        return true;
    beginReportOn(tableFromSpreadsheetText(readWholeText(path)));
    return true;
}

LocalTable tableFromSpreadsheetText(const QString& text)
{
    TabSeparatedReader reader{text};
    const QStringList headings = reader.nextRow();
    QStringList cells = reader.nextRow();

    std::vector<TableField> fields;
    // Source column of each field, since columns without a heading are skipped: with headings in
    // columns 0 and 2 alone, field 1 reads column 2.
    std::vector<int> columns;
    for (int column = 0; column < std::min<qsizetype>(headings.size(), maxColumns); ++column) {
        if (!isBlank(headings[column])) {
            // value() gives an empty cell where row 2 is shorter than row 1, and where there is no
            // row 2.
            fields.push_back(fieldFor(headings[column], cells.value(column)));
            columns.push_back(column);
        }
    }
    if (fields.empty())
        throw Error("El archivo no tiene nombres de columna en su primera línea.");
    makeNamesUnique(fields, nameLength);

    std::vector<TableRecord> records;
    // `cells` already holds row 2, which is thus the first record as well as the model for the
    // types. Past the end of the text nextRow gives no cells, so the test for an empty record also
    // ends the loop there.
    for (; records.size() < maxRecords; cells = reader.nextRow()) {
        TableRecord record(fields.size());
        for (std::size_t field = 0; field < fields.size(); ++field)
            record[field] = valueFor(fields[field], cells.value(columns[field]));
        if (std::all_of(record.begin(), record.end(), std::mem_fn(&Value::isEmpty)))
            break;
        records.push_back(std::move(record));
    }

    // Must follow the loop above, which still changes the widths and types in `fields`.
    LocalTable table{std::move(fields)};
    for (TableRecord& record : records)
        table.append(std::move(record));
    return table;
}

} // namespace vardel
