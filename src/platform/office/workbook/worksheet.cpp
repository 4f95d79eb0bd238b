/*
 * Stores cells in rows that grow as they are written, and works out subtotals and column widths
 * from them. writeSubtotal and fitColumns read through cell(), so the cells they cover must be
 * written before. Addresses count from 1 and the vectors from 0, hence the "- 1" at each access.
 */
#include "platform/office/workbook/worksheet.h"

#include "platform/office/workbook/cell_width.h"
#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/error.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr int maxTextLength = 32'767;
constexpr double maxColumnWidth = 255;
constexpr int averageDecimals = 12;

} // namespace

// Equal styles share one id, which is the style's position in m_styles. Styles are only appended,
// so ids stay valid, but a reference from style() may not outlive the next addStyle.
StyleId Worksheet::addStyle(const CellStyle& style)
{
    auto found = std::find(m_styles.begin(), m_styles.end(), style);
    if (found == m_styles.end())
        found = m_styles.insert(found, style);
    return static_cast<StyleId>(found - m_styles.begin());
}

void Worksheet::write(CellAddress at, Value value, StyleId style)
{
    if (at.row < 1 || at.row > maxRows || at.column < 1 || at.column > maxColumns)
        throw Error(
            QString("La fila %1, columna %2 queda fuera de la hoja, que admite %3 filas y %4 columnas.")
                .arg(at.row)
                .arg(at.column)
                .arg(maxRows)
                .arg(maxColumns));
    if (value.type() == ValueType::Text && value.text().size() > maxTextLength)
        throw Error(QString("El texto de la celda %1 supera los %2 caracteres que admite una celda.")
                        .arg(at.toString())
                        .arg(maxTextLength));

    if (std::ssize(m_rows) < at.row)
        m_rows.resize(at.row);
    std::vector<Cell>& row = m_rows[at.row - 1];
    // Rows of a table tend to be equally long, so the row above tells how much to reserve.
    if (row.empty() && at.row > 1)
        row.reserve(m_rows[at.row - 2].size());
    if (std::ssize(row) < at.column)
        row.resize(at.column);
    // Replacing the whole cell also clears an earlier formula.
    row[at.column - 1] = {spreadsheetValue(std::move(value)), style};
}

void Worksheet::writeSubtotal(CellAddress at, Subtotal function, const CellRange& cells, StyleId style)
{
    // Not every program calculates a workbook as it opens it, so the result goes with the formula.
    Decimal result;
    int count = 0;
    // Only the range's first column is read.
    for (int row = cells.first.row; row <= cells.last.row; ++row) {
        const Value& value = cell({row, cells.first.column}).value;
        if (value.type() == ValueType::Number)
            result += value.number();
        else if (isDate(value))
            result += Decimal::fromDouble(spreadsheetNumber(value));
        else
            continue;
        ++count;
    }
    // Blanks and texts are not counted: 10, a blank and 20 average 30 / 2 = 15. The test on count
    // avoids a division by zero.
    if (function == Subtotal::Average && count > 0)
        result = result.dividedBy(count, averageDecimals);

    // The formula must come second, because write would clear it.
    write(at, result, style);
    m_rows[at.row - 1][at.column - 1].formula =
        QString("SUBTOTAL(%1,%2)").arg(static_cast<int>(function)).arg(cells.toString());
}

const Cell& Worksheet::cell(CellAddress at) const
{
    // Static because it is returned by reference.
    static const Cell blank;
    if (at.row < 1 || at.row > std::ssize(m_rows))
        return blank;
    const std::vector<Cell>& row = m_rows[at.row - 1];
    return at.column >= 1 && at.column <= std::ssize(row) ? row[at.column - 1] : blank;
}

void Worksheet::fitColumns(const CellRange& range)
{
    // Rows count from 1, so 0 matches none.
    const int buttonRow = view.filter ? view.filter->first.row : 0;
    for (int column = range.first.column; column <= range.last.column; ++column) {
        double width = 0;
        for (int row = range.first.row; row <= range.last.row; ++row) {
            const Cell& content = cell({row, column});
            width = std::max(width, cellWidth(content.value, style(content.style)) +
                                        (row == buttonRow ? buttonWidth : 0));
        }
        widenColumn(column, width);
    }
}

void Worksheet::widenColumn(int column, double width)
{
    // A new entry starts at 0, so the first width replaces it; later ones can only widen the
    // column. A width of 300 is stored as 255.
    double& current = view.columnWidths[column];
    current = std::max(current, std::min(width, maxColumnWidth));
}

} // namespace vardel
