#pragma once

#include "platform/office/pivot/pivot_table.h"

namespace vardel {

/// Where the cells of a pivot table will lie once a spreadsheet has calculated it, in the tabular layout:
///
///     page fields, one a row, and an empty row
///     data label    | buttons of the column fields       the label row
///                   | items of each outer column field
///     row buttons   | items of the innermost column field
///     row items     | data
///
/// Without column fields the label row is the only heading: the row buttons, then the data label.
class PivotLayout {
public:
    /// The table, which must outlive the layout, stands in the first column from `topRow` down.
    PivotLayout(const PivotTable& table, int topRow);

    int labelRow() const { return m_labelRow; }
    CellAddress firstDataCell() const;
    /// Without the page fields.
    CellRange range() const;

    /// The worksheet columns that hold the items of a field, or the values of a data field.
    std::vector<int> columnsOf(const PivotArea& area) const;
    /// Widens the sheet's columns for the table's cells from `firstRow` down.
    void fitColumns(Worksheet& sheet, int firstRow) const;

private:
    /// One row or column of the data area.
    struct Line {
        /// From the outermost field of the axis inwards.
        QStringList labels;
        /// Nothing when the line is not one data field's.
        std::optional<int> dataField;
        bool isGrandTotal = false;
    };

    std::vector<Line> linesOf(PivotAxis axis, const std::vector<int>& records) const;
    void addLines(std::vector<Line>& lines, PivotAxis axis, const Line& outer,
                  const std::vector<int>& records) const;
    void addTotals(std::vector<Line>& lines, Line total, bool oneForEachDataField) const;
    const std::vector<int>& fieldsOn(PivotAxis axis) const;
    double dataWidth(const PivotDataField& data) const;

    const PivotTable& m_table;
    std::vector<int> m_rowFields;
    std::vector<int> m_columnFields;
    int m_labelRow;
    std::vector<Line> m_rows;
    std::vector<Line> m_columns;
};

} // namespace vardel
