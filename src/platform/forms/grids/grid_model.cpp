#include "platform/forms/grids/grid_model.h"

#include "platform/values/reading_order.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace vardel {

GridModel::GridModel(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

Row GridModel::blankRow() const
{
    Row row;
    for (const GridColumn& column : m_columns)
        row.set(column.value, column.mask.emptyValue());
    return row;
}

void GridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_order.clear();
    endResetModel();
}

void GridModel::append(std::vector<Row> rows)
{
    if (rows.empty())
        return;
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(std::bit_ceil(m_rows.size() + rows.size()));
    for (Row& row : rows) {
        // A column that only takes input is in no row that comes from the database.
        for (const GridColumn& column : m_columns) {
            if (!column.editor.isEmpty() && !row.has(column.value))
                row.set(column.value, column.mask.emptyValue());
        }
        m_order.push_back(static_cast<int>(m_rows.size()));
        m_rows.push_back(std::move(row));
    }
    endInsertRows();
}

void GridModel::replace(int number, Row row)
{
    m_rows[m_order[number]] = std::move(row);
    Q_EMIT dataChanged(index(number, 0), index(number, columnCount() - 1));
}

void GridModel::remove(int number)
{
    beginRemoveRows({}, number, number);
    const int removed = m_order[number];
    m_rows.erase(m_rows.begin() + removed);
    m_order.erase(m_order.begin() + number);
    for (int& position : m_order)
        position -= position > removed ? 1 : 0;
    endRemoveRows();
}

int GridModel::sortBy(int column, Qt::SortOrder order, int followed)
{
    if (m_rows.empty())
        return 0;
    const int position = m_order[followed];
    const GridColumn& sorted = m_columns[column];
    // Texts go as the user reads them in the column, and by their beginning only.
    constexpr int comparedCharacters = 100;
    std::vector<const Value*> values;
    std::vector<ReadingKey> texts(m_rows.size());
    values.reserve(m_rows.size());
    for (std::size_t at = 0; at < m_rows.size(); ++at) {
        values.push_back(&m_rows[at][sorted.value]);
        if (values.back()->type() == ValueType::Text)
            texts[at] = readingKey(QStringView{sorted.mask.format(*values.back())}.left(comparedCharacters));
    }
    const auto compare = [&](int left, int right) -> std::weak_ordering {
        if (values[left]->type() == ValueType::Text && values[right]->type() == ValueType::Text)
            return texts[left] <=> texts[right];
        return compareValues(*values[left], *values[right]);
    };

    // The rows move: what each row number shows changes, and so does what the user would choose.
    Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint);
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(), [&](int left, int right) {
        const std::weak_ordering found = compare(left, right);
        return order == Qt::AscendingOrder ? std::is_lt(found) : std::is_gt(found);
    });
    Q_EMIT layoutChanged({}, VerticalSortHint);
    return static_cast<int>(std::find(m_order.begin(), m_order.end(), position) - m_order.begin());
}

void GridModel::markRow(int number)
{
    m_marked = number;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const GridColumn& column = m_columns[index.column()];
    // A long text in capitals can be wider than its column.
    constexpr int longText = 40;
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && column.mask.width > longText))
        return column.mask.format(row(index.row())[column.value]);
    if (role == Qt::TextAlignmentRole)
        return column.mask.alignment().toInt();
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns[section].caption;
    return section == m_marked ? QString{"►"} : QString{};
}

} // namespace vardel
