#pragma once

#include "platform/forms/controls/mask.h"
#include "platform/values/row.h"

#include <QAbstractTableModel>

namespace vardel {

struct GridColumn {
    QString caption;
    /// The name of the rows' value that it shows.
    QAnyStringView value;
    Mask mask;
    /// The name of its cell control; a column without one cannot be edited.
    QString editor;
    int helpTopic = 0;
};

/// A grid's work table: the rows it has loaded. Row numbers are positions on the screen.
class GridModel : public QAbstractTableModel {
public:
    GridModel(std::vector<GridColumn> columns, QObject* parent);

    const std::vector<GridColumn>& columns() const { return m_columns; }
    /// In the order in which they were loaded, however they are sorted.
    const std::vector<Row>& loadedRows() const { return m_rows; }
    const Row& row(int number) const { return m_rows[m_order[number]]; }
    Row blankRow() const;

    void clear();
    void append(std::vector<Row> rows);
    void replace(int number, Row row);
    void remove(int number);

    /// Sorts the rows and gives the new number of the row `followed`.
    int sortBy(int column, Qt::SortOrder order, int followed);
    /// The row that has the mark in the margin.
    void markRow(int number);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<GridColumn> m_columns;
    std::vector<Row> m_rows;
    std::vector<int> m_order;
    int m_marked = 0;
};

} // namespace vardel
