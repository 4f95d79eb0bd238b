#pragma once

#include "platform/office/pivot/pivot_table.h"
#include "platform/office/workbook/worksheet.h"

#include <deque>

namespace vardel {

struct NamedRange {
    QString name;
    const Worksheet* sheet = nullptr;
    CellRange cells;
};

/// A pivot table and the worksheet that shows it.
struct PlacedPivotTable {
    PivotTable table;
    const Worksheet* sheet = nullptr;
    /// Where its page fields begin, or the table itself when it has none; always in the first column.
    int topRow = 1;
};

/// A workbook, built in memory and then saved as an Office Open XML file. It opens at its first sheet.
class Workbook {
public:
    /// Begins with one empty worksheet.
    Workbook() { addSheetInFront(); }
    Q_DISABLE_COPY_MOVE(Workbook)

    Worksheet& firstSheet() { return m_sheets.front(); }
    /// References to the other sheets stay valid.
    Worksheet& addSheetInFront();
    /// A name that spreadsheet programs refuse, or that another sheet has, leaves the sheet's name as it is.
    void renameSheet(Worksheet& sheet, const QString& name);

    void nameRange(NamedRange range) { m_names.push_back(std::move(range)); }
    /// All pivot tables of a workbook share one cache.
    void addPivotTable(PlacedPivotTable placed) { m_pivotTables.push_back(std::move(placed)); }

    const std::deque<Worksheet>& sheets() const { return m_sheets; }
    const std::vector<NamedRange>& names() const { return m_names; }
    const std::vector<PlacedPivotTable>& pivotTables() const { return m_pivotTables; }

    /// Writes a file of this machine. Raises an Error when it cannot be written whole.
    void save(const QString& file) const;
    /// Saves the workbook under a new name in the user's private temporary folder and hands it to the
    /// desktop's spreadsheet program. False when none takes it; raises an Error when it cannot be saved.
    /// Neither failure leaves a file behind.
    bool show() const;

private:
    bool hasSheet(const QString& name) const;

    std::deque<Worksheet> m_sheets;
    std::vector<NamedRange> m_names;
    std::vector<PlacedPivotTable> m_pivotTables;
};

} // namespace vardel
