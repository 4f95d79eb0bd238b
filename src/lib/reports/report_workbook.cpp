/*
 * Writes the work cursor to a worksheet and, where pivot tables are defined, builds them over the
 * same cells. toExcel makes a workbook, has toExcelOld fill it and then shows it. toExcelOld lays
 * out the first sheet through DataSheet, names the range of titles and records, and gives that
 * range to the pivot cache. DataSheet reads the program-wide report definition and work cursor, so
 * both must be in place until it has finished. Inside it, fields and columns count from 0, but
 * cells from 1.
 */
#include "lib/reports/report_workbook.h"

#include "lib/reports/pivot_definitions.h"
#include "lib/reports/pivot_sheets.h"
#include "lib/reports/report_texts.h"
#include "lib/reports/work_cursor.h"
#include "platform/host/messages.h"
#include "platform/office/workbook/workbook.h"
#include "platform/tables/export/extract.h"
#include "platform/values/text.h"

#include <QScopeGuard>

namespace vardel {
namespace {

// Names the range in the workbook and is also how the pivot cache refers to it, so both uses must
// agree.
constexpr auto reportRangeName = "rango_tabla";

/// Lays the work cursor out on a worksheet, from the top down.
class DataSheet {
public:
    // A value pair needs two fields and shows them as one column, so 5 fields give 4 columns.
    explicit DataSheet(Worksheet& sheet)
        : m_sheet(sheet),
          m_valuePair(m_report.valuePair && m_rows.columnCount() >= 2),
          m_columnCount(m_rows.columnCount() - (m_valuePair ? 1 : 0))
    {
    }

    /// Gives the range of the titles and the records; nothing when there are no records.
    std::optional<CellRange> write()
    {
        int row = writeReportTexts(m_sheet, m_report);
        std::optional<int> totalsRow;
        // Gives the totals the current row and moves on by two, which leaves an empty row after
        // them: from row 3, the totals stand in 3 and the titles in 5.
        const auto reserveTotals = [&](TotalsPosition position) {
            if (m_report.totals == position)
                totalsRow = std::exchange(row, row + 2);
        };

        reserveTotals(TotalsPosition::AboveTitles);
        // The titles add one row to the records: from row 5, with 10 records, the range is 5 to
        // 15.
        const CellRange table{{row, 1}, {row + m_rows.rowCount(), m_columnCount}};
        writeTitles(table.first.row);
        writeRecords(table.first.row + 1);
        row = table.last.row + 1;
        reserveTotals(TotalsPosition::UnderData);
        if (!isBlank(m_report.footer))
            m_sheet.write({row, 1}, m_report.footer);
        // The first cell that scrolls: titles in row 5 and 2 frozen columns give row 6, column 3.
        m_sheet.view.frozenAt = {table.first.row + 1, frozenColumns() + 1};
        // An empty cursor still gets its titles and footer, but no filter and no totals, and
        // toExcelOld then leaves out the named range and the pivot tables.
        if (m_rows.rowCount() == 0)
            return std::nullopt;

        m_sheet.view.filter = table;
        m_sheet.fitColumns(table);
        if (totalsRow && !m_valuePair) {
            writeTotals(*totalsRow, table);
            // A total is wider than what it adds up, and would otherwise show as "###".
            m_sheet.fitColumns({{*totalsRow, 1}, {*totalsRow, m_columnCount}});
        }
        return table;
    }

private:
    bool isPairColumn(int column) const { return m_valuePair && column == m_columnCount - 1; }

    // The cursor may have more fields than the report defines; the others get the defaults, with
    // no total, freeze or number format.
    ReportColumn definitionOf(int column) const
    {
        return column < std::ssize(m_report.columns) ? m_report.columns[column] : ReportColumn{};
    }

    CellStyle styleOf(int field) const
    {
        if (!m_rows.alignsRight(field))
            return {.alignment = Alignment::Left};
        return {.alignment = Alignment::Right,
                .numberFormat = m_valuePair ? QString{} : definitionOf(field).numberFormat};
    }

    static CellStyle highlighted(CellStyle style)
    {
        style.bold = true;
        style.whiteOnBlack = true;
        style.top = Edge::Medium;
        style.bottom = Edge::Thin;
        return style;
    }

    void writeTitles(int row)
    {
        const StyleId style = m_sheet.addStyle(highlighted({}));
        for (int column = 0; column < m_columnCount; ++column)
            m_sheet.write({row, column + 1}, isPairColumn(column) ? "Valor" : m_rows.field(column).name,
                          style);
    }

    // Made once per field instead of per cell. Both fields of a value pair have a style, since a
    // record may show either.
    std::vector<StyleId> fieldStyles(Edge bottom)
    {
        std::vector<StyleId> styles(m_rows.columnCount());
        for (int field = 0; field < m_rows.columnCount(); ++field) {
            CellStyle style = styleOf(field);
            style.bottom = bottom;
            styles[field] = m_sheet.addStyle(style);
        }
        return styles;
    }

    void writeRecords(int firstRow)
    {
        std::vector<StyleId> styles = fieldStyles(Edge::None);
        for (int record = 0; record < m_rows.rowCount(); ++record) {
            // The last record closes the table with a medium line, so the styles are made anew for
            // it.
            if (record == m_rows.rowCount() - 1)
                styles = fieldStyles(Edge::Medium);
            for (int column = 0; column < m_columnCount; ++column) {
                // In the pair column an empty first value gives way to the next field: of 5
                // fields, column 3 shows field 3, or field 4 when that is empty. The style below
                // follows the field chosen, so the alignment fits the value.
                const int field =
                    isPairColumn(column) && m_rows.value(record, column).isEmpty() ? column + 1 : column;
                m_sheet.write({firstRow + record, column + 1}, shown(m_rows.value(record, field), column),
                              styles[field]);
            }
            messages().keepResponsive();
        }
    }

    Value shown(const Value& value, int column) const
    {
        if (isPairColumn(column))
            return value.isEmpty() ? Value{} : value;
        if (value.type() != ValueType::Text)
            return value;
        // With a value pair, the texts of the other columns lose the blanks on both sides; without
        // one, leading blanks stay.
        return m_valuePair ? trimBlanks(value.text()) : trimRight(value.text());
    }

    void writeTotals(int row, const CellRange& table)
    {
        for (int column = 1; column <= m_columnCount; ++column) {
            const StyleId style = m_sheet.addStyle(highlighted(styleOf(column - 1)));
            const TotalOperation total = definitionOf(column - 1).total;
            // A column without a total still gets a styled cell, so the black bar runs across the
            // table. The subtotals leave out the titles: with the table in rows 5 to 15 they cover
            // 6 to 15.
            if (total == TotalOperation::None)
                m_sheet.write({row, column}, {}, style);
            else
                m_sheet.writeSubtotal({row, column},
                                      total == TotalOperation::Average ? Subtotal::Average : Subtotal::Sum,
                                      {{table.first.row + 1, column}, {table.last.row, column}}, style);
        }
    }

    int frozenColumns() const
    {
        // The first column marked ends the frozen part, so a mark further right has no effect.
        for (int column = 0; column < m_columnCount; ++column) {
            if (definitionOf(column).freeze)
                return column + 1;
        }
        return 0;
    }

    Worksheet& m_sheet;
    // The order of these members matters: m_valuePair and m_columnCount are computed from m_report
    // and m_rows, which must therefore be declared, and so initialised, before them.
    const ReportDefinition& m_report = reportDefinition();
    const Extract m_rows{workCursor()};
    bool m_valuePair;
    int m_columnCount;
};

} // namespace

void toExcel(const QString& sheetName)
{
    messages().status("Intentando abrir Microsoft Excel...");
    // Clears the status line on leaving, also after an Error; toExcelOld by itself leaves its last
    // message standing.
    const auto clearStatus = qScopeGuard([] { messages().status({}); });
    Workbook workbook;
    toExcelOld(workbook, sheetName);
    showWorkbook(workbook);
}

void toExcelOld(Workbook& workbook, const QString& sheetName)
{
    messages().status("Enviando información a Microsoft Excel...");
    Worksheet& sheet = workbook.firstSheet();
    const std::optional<CellRange> table = DataSheet{sheet}.write();
    workbook.renameSheet(sheet, sheetName);
    if (!table)
        return;
    workbook.nameRange({reportRangeName, &sheet, *table});
    if (!pivotDefinitions().empty()) {
        messages().status("Creando tablas dinámicas...");
        // One cache serves all the pivot tables, so they share a single source range.
        createPivotTables(workbook, std::make_shared<PivotCache>(reportRangeName, sheet, *table));
    }
}

void showWorkbook(const Workbook& workbook)
{
    // A failure ends in a message and not in an Error, so callers such as xshow carry on.
    if (!workbook.show())
        messages().show({.text = "Imposible abrir aplicación Microsoft Excel",
                         .title = "ZELV",
                         .icon = MessageBox::Icon::Information});
}

} // namespace vardel
