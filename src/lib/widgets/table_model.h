#pragma once

#include "platform/tables/local_table.h"

#include <QAbstractTableModel>

namespace vardel {

/// The records of a local table as they stand now, in the table's order.
class TableModel : public QAbstractTableModel {
public:
    explicit TableModel(const LocalTable& table) : m_table(table), m_records(table.order()) {}

    int recordAt(const QModelIndex& cell) const { return m_records.at(cell.row()); }
    const TableField& fieldAt(const QModelIndex& cell) const { return field(cell.column()); }
    const TableField& field(int column) const { return m_table.fields().at(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    /// Every cell can be edited; it is the view that decides whether one is.
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

private:
    const LocalTable& m_table;
    std::vector<int> m_records;
};

/// What the user typed for a field, as a value. Raises an Error when the field cannot take it.
Value typedValue(const TableField& field, const QString& text);

} // namespace vardel
