#pragma once

#include "platform/office/workbook/worksheet.h"

#include <QStringList>

namespace vardel {

/// The different values of one field. Texts that differ only in case are one item.
struct PivotItems {
    /// In ascending order: numbers, dates, texts, logical values, and last the blank.
    std::vector<Value> values;
    /// For each record, its position in `values`.
    std::vector<int> ofRecord;
};

/// The source of pivot tables: a named range whose first row names the fields. Fields and records count
/// from 0. The worksheet must outlive the cache.
class PivotCache {
public:
    PivotCache(QString rangeName, const Worksheet& sheet, const CellRange& cells);

    const QString& rangeName() const { return m_rangeName; }
    const QStringList& fieldNames() const { return m_fieldNames; }
    int recordCount() const { return m_cells.last.row - m_cells.first.row; }
    const Value& value(int record, int field) const;

    /// Collected at the first call, so that only the fields that need items pay for them.
    const PivotItems& items(int field);
    /// Null for a field whose items nobody has asked for.
    const PivotItems* collectedItems(int field) const;

private:
    QString m_rangeName;
    const Worksheet& m_sheet;
    CellRange m_cells;
    QStringList m_fieldNames;
    std::map<int, PivotItems> m_items;
};

/// The label of an item as a spreadsheet shows it.
QString itemLabel(const Value& item);

} // namespace vardel
