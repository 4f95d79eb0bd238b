#pragma once

#include "platform/office/workbook/cell_range.h"
#include "platform/office/workbook/cell_style.h"
#include "platform/values/value.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vardel {

/// A style of one worksheet. The default one is the plain style.
enum class StyleId : int {};

/// The numbers are the function codes of the spreadsheet's SUBTOTAL.
enum class Subtotal { Average = 1, Sum = 9 };

struct Cell {
    /// Null for a blank cell. A formula's cell holds its result.
    Value value;
    StyleId style{};
    QString formula;
};

/// What a worksheet has besides its cells.
struct SheetView {
    /// The rows above this cell and the columns to its left stay in view.
    CellAddress frozenAt;
    /// The range whose first row carries filter buttons.
    std::optional<CellRange> filter;
    /// In digits, by column.
    std::map<int, double> columnWidths;
    std::set<int> hiddenColumns;
    /// So many rows from the top form a group that the user can fold away.
    int groupedRows = 0;
};

class Worksheet {
public:
    static constexpr int maxRows = 1'048'576;
    static constexpr int maxColumns = 16'384;

    explicit Worksheet(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    StyleId addStyle(const CellStyle& style);
    const CellStyle& style(StyleId id) const { return m_styles[static_cast<std::size_t>(id)]; }

    /// Replaces the cell. A text stays a text whatever it begins with; an empty text or date leaves the
    /// cell blank. Raises an Error for a cell outside the sheet or a text that no cell can hold.
    void write(CellAddress at, Value value, StyleId style = {});
    /// A formula over cells of one column, which must be written by now.
    void writeSubtotal(CellAddress at, Subtotal function, const CellRange& cells, StyleId style);

    /// A blank cell where nothing was written.
    const Cell& cell(CellAddress at) const;
    /// Each row up to its last written cell.
    const std::vector<std::vector<Cell>>& rows() const { return m_rows; }

    /// Widens the range's columns until its cells show whole.
    void fitColumns(const CellRange& range);
    void widenColumn(int column, double width);

    SheetView view;

private:
    friend class Workbook;

    QString m_name;
    std::vector<CellStyle> m_styles{CellStyle{}};
    std::vector<std::vector<Cell>> m_rows;
};

} // namespace vardel
