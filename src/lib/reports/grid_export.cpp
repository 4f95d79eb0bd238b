/*
 * Turns a snapshot of a grid into a table that can be exported like a report. Each column becomes
 * a field, typed as in the grid and wide enough for its contents. The rows follow in their order,
 * and the finished table becomes the work cursor that xexport reads.
 */
#include "lib/reports/grid_export.h"

#include "lib/reports/report_export.h"
#include "lib/reports/work_cursor.h"
#include "platform/values/text.h"

#include <QScopeGuard>

#include <algorithm>

namespace vardel {
namespace {

bool isPlainLetter(QChar character)
{
    return character >= u'A' && character <= u'Z';
}

TableField fieldFor(const GridSnapshot& grid, std::size_t index)
{
    const GridSnapshot::Column& column = grid.columns[index];
    // The decimals and the point set a minimum: 2 decimals need a width of 3, and a column without
    // a width gets 1. The rows below can only raise it.
    qsizetype width = std::max(column.width, column.decimals + 1);
    for (const std::vector<Value>& row : grid.rows) {
        const Value& value = row.at(index);
        if (value.type() == ValueType::Text)
            width = std::max(width, trimRight(value.text()).size());
        else if (value.type() == ValueType::Number)
            width = std::max(width, value.number().toString(column.decimals).size());
    }
    return {xvalatt(column.caption), static_cast<char>(column.type), static_cast<int>(width),
            column.decimals};
}

} // namespace

QString xvalatt(const QString& caption)
{
    QString name = upperCase(trimBlanks(caption));
    for (QChar& character : name) {
        if (!isPlainLetter(character) && !isAsciiDigit(character))
            character = u'_';
    }
    // A name has to begin with a letter, so "2024" becomes X2024 and an empty caption X.
    return !name.isEmpty() && isPlainLetter(name.front()) ? name : u'X' + name;
}

void exportGrid(const GridSnapshot& grid, const QString& fileName, const QString& format)
{
    std::vector<TableField> fields(grid.columns.size());
    for (std::size_t index = 0; index < fields.size(); ++index)
        fields[index] = fieldFor(grid, index);
    LocalTable table{std::move(fields)};
    for (const std::vector<Value>& row : grid.rows)
        table.append(row);

    // The guard stands before beginReportOn, so that xuse also runs when that call raises an
    // Error.
    const auto release = qScopeGuard([] { xuse(); });
    beginReportOn(std::move(table));
    xexport(fileName, format);
}

} // namespace vardel
