#include "platform/forms/grids/work_grid.h"

#include "platform/forms/form.h"
#include "platform/host/messages.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace vardel {

WorkGrid::WorkGrid(Form& form, const GridDefinition& definition) : Grid(form, definition)
{
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { whenFocused([this, column] { sortOn(column); }); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { this->form().post([this] { loadPageIfNear(verticalScrollBar()->value() + 1); }); });
    // Lower rows leave room for more of them, and then there is nothing to scroll.
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this] { this->form().post([this] { loadRows(pageSize() - rows().rowCount()); }); });
}

void WorkGrid::load(RowReader reader, int position)
{
    m_reader = std::move(reader);
    m_sortColumn = -1;
    horizontalHeader()->setSortIndicatorShown(false);
    table().clear();
    setCurrent(0, currentColumn());
    loadRows(std::max(pageSize(), position + 2));
    setCurrent(position <= lastRow() ? position : 0, currentColumn());
}

void WorkGrid::loadRows(int count)
{
    std::vector<Row> page;
    page.reserve(std::max(count, 0));
    bool overLimit = false;
    while (m_reader && std::ssize(page) < count) {
        std::optional<Row> row = m_reader();
        overLimit = row && rows().rowCount() + std::ssize(page) == GridRowLimit;
        if (row && !overLimit)
            page.push_back(std::move(*row));
        else
            m_reader = {};
    }
    const bool grew = !page.empty();
    table().append(std::move(page));
    if (grew && m_sortColumn >= 0)
        sortInNewRows();
    if (overLimit)
        messages().show({.text = QString("Número de lineas excedió el límite de%1").arg(GridRowLimit),
                         .onlyInforms = true});
}

void WorkGrid::sortInNewRows()
{
    // The current row keeps its place on the screen, also when it has been scrolled out of sight.
    const int belowTop = currentRow() - verticalScrollBar()->value();
    setCurrent(table().sortBy(m_sortColumn, m_sortOrder, currentRow()), currentColumn());
    updateGeometries();
    verticalScrollBar()->setValue(currentRow() - belowTop);
}

void WorkGrid::loadPageIfNear(int row)
{
    if (row + pageSize() > lastRow())
        loadRows(pageSize());
}

void WorkGrid::goToLast()
{
    loadRows(GridRowLimit + 1);
    setCurrent(lastRow(), currentColumn());
}

void WorkGrid::goTo(int row, int column)
{
    const bool down = row > currentRow();
    setCurrent(row, column);
    if (down)
        loadPageIfNear(currentRow());
}

void WorkGrid::cellClicked(int row, int column)
{
    onClicked();
    if (!reloadedSincePress())
        goTo(row, column);
}

void WorkGrid::cellDoubleClicked()
{
    onChosen();
}

void WorkGrid::sortOn(int column)
{
    const bool reverse = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder;
    m_sortColumn = column;
    m_sortOrder = reverse ? Qt::DescendingOrder : Qt::AscendingOrder;
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, m_sortOrder);
    table().sortBy(column, m_sortOrder, 0);
    goToFirst();
}

bool WorkGrid::takeKey(const Keystroke& stroke)
{
    if (stroke.key != Qt::Key_Return)
        return Grid::takeKey(stroke);

    const auto editable = [](const GridColumn& column) { return !column.editor.isEmpty(); };
    const std::vector<GridColumn>& columns = rows().columns();
    if (editable(columns[currentColumn()]) || std::none_of(columns.begin(), columns.end(), editable))
        onChosen();
    else if (currentColumn() < lastColumn())
        goTo(currentRow(), currentColumn() + 1);
    else
        goTo(currentRow() + 1, 0);
    return true;
}

} // namespace vardel
