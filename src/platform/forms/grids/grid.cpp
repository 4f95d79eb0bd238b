#include "platform/forms/grids/grid.h"

#include "platform/forms/form.h"
#include "platform/forms/grids/column_header.h"
#include "platform/forms/window/main_window.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <numeric>
#include <utility>

namespace vardel {
namespace {

constexpr int leastVisibleRows = 4;

} // namespace

Grid::Grid(Form& form, const GridDefinition& definition)
    : Control(form, *this), m_model(new GridModel{definition.columns, this})
{
    setHorizontalHeader(new ColumnHeader{this});
    setModel(m_model);
    connect(m_model, &GridModel::modelReset, this, [this] { m_reloadedSincePress = true; });
    // Rows that have just appeared, or moved, are not yet what the user chooses.
    const auto changed = [&form] { form.contentChanged(); };
    connect(m_model, &GridModel::modelReset, this, changed);
    connect(m_model, &GridModel::rowsInserted, this, changed);
    connect(m_model, &GridModel::rowsRemoved, this, changed);
    connect(m_model, &GridModel::layoutChanged, this, changed);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setAccessibleName(form.definition().caption);
    setUpHeaders(definition.visibleRows);
    for (const QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->viewport()->installEventFilter(this);
    for (const GridColumn& column : definition.columns)
        addEditor(column);

    // Some styles mark a selection that is not in use as they mark the one in use. The grid's colours stay
    // alike in an active window and an inactive one, or Qt would paint all of it again at every change.
    const QPalette colours = palette();
    if (colours.color(QPalette::Inactive, QPalette::Highlight) ==
        colours.color(QPalette::Active, QPalette::Highlight)) {
        const QColor base = colours.color(QPalette::Active, QPalette::Base);
        const QColor mark = colours.color(QPalette::Active, QPalette::Highlight);
        const auto mixed = [&](int of, int theOther) { return (of * 2 + theOther * 5) / 7; };
        m_idleMark = std::pair{QColor{mixed(mark.red(), base.red()), mixed(mark.green(), base.green()),
                                      mixed(mark.blue(), base.blue())},
                               colours.color(QPalette::Active, QPalette::Text)};
    }
}

void Grid::initViewItemOption(QStyleOptionViewItem* option) const
{
    QTableView::initViewItemOption(option);
    // The current row is marked as a selection not in use while another control has the focus. Qt would go
    // by its own focus, which the editor of a cell holds when the grid has the form's.
    option->state.setFlag(QStyle::State_Active, isFocused() && isActiveWindow());
    if (m_idleMark) {
        option->palette.setColor(QPalette::Inactive, QPalette::Highlight, m_idleMark->first);
        option->palette.setColor(QPalette::Inactive, QPalette::HighlightedText, m_idleMark->second);
    }
}

bool Grid::viewportEvent(QEvent* event)
{
    // Qt paints every row again when the window is activated or deactivated, though only the selection of a
    // grid that has the focus looks different then. An editor on a cell sees to itself.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        if (isFocused())
            viewport()->update(visualRegionForSelection(selectionModel()->selection()));
        return false;
    }
    return QTableView::viewportEvent(event);
}

void Grid::setUpHeaders(int visibleRows)
{
    QHeaderView& margin = *verticalHeader();
    const int rowHeight = fontMetrics().height() + 6;
    margin.setSectionsClickable(false);
    margin.setHighlightSections(false);
    margin.setFixedWidth(rowHeight);
    margin.setMinimumSectionSize(fontMetrics().height());
    margin.setMaximumSectionSize(4 * rowHeight);
    margin.setDefaultSectionSize(rowHeight);
    // The height given to one row is the height of all.
    connect(&margin, &QHeaderView::sectionResized, this, [&margin](int, int, int height) {
        if (height > 0 && height != margin.defaultSectionSize())
            margin.setDefaultSectionSize(height);
    });

    QHeaderView& header = *horizontalHeader();
    header.setDefaultSectionSize(header.minimumSectionSize());
    const int edges = margin.width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    int width = edges;
    for (int index = 0; index <= lastColumn(); ++index) {
        const GridColumn& column = m_model->columns()[index];
        const int wanted = std::max(column.mask.pixels(fontMetrics()),
                                    fontMetrics().horizontalAdvance(column.caption) + 12) +
                           14;
        m_wantedWidths.push_back(wanted);
        width += wanted;
    }
    const auto heightFor = [&](int rows) {
        return header.sizeHint().height() + rows * rowHeight + rowHeight / 3 + 2 * frameWidth();
    };
    m_size = {width, heightFor(visibleRows)};
    m_leastSize = {std::min(width, edges + m_wantedWidths.front()),
                   heightFor(std::min(visibleRows, leastVisibleRows)) +
                       horizontalScrollBar()->sizeHint().height()};
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    header.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&header, &QWidget::customContextMenuRequested, this, [this] {
        if (const Command& menu = MainWindow::current().gridMenu)
            form().post(menu);
    });
}

void Grid::addEditor(const GridColumn& column)
{
    TextField* cell = column.editor.isEmpty() ? nullptr : new TextField{form(), column.mask};
    m_editors.push_back(cell);
    if (!cell)
        return;
    cell->setObjectName(column.editor);
    cell->setAccessibleName(column.caption.trimmed());
    cell->setParent(viewport());
    cell->hide();
    cell->serveAsEditorOf(*this);
    cell->installEventFilter(this);
    cell->onEdited = [this, cell] { form().post([this, value = cell->value()] { cellEdited(value); }); };
}

Row Grid::current() const
{
    return m_row <= lastRow() ? m_model->row(m_row) : m_model->blankRow();
}

int Grid::pageSize() const
{
    const int height = m_size.height() - std::max(horizontalHeader()->height(), 1) - 2 * frameWidth();
    return std::max(0, height) / verticalHeader()->defaultSectionSize() + 1;
}

void Grid::setCurrent(int row, int column)
{
    m_column = std::clamp(column, 0, lastColumn());
    carryEditorTo(row);
    redraw();
    if (TextField* cell = editor())
        cell->enter();
}

void Grid::carryEditorTo(int row)
{
    m_row = std::clamp(row, 0, std::max(lastRow(), 0));
    m_model->markRow(m_row);
    setCurrentIndex(m_model->index(m_row, m_column));
    scrollTo(currentIndex());
    verticalHeader()->viewport()->update();
}

void Grid::store(int column, const Value& value)
{
    Row row = current();
    row.set(m_model->columns()[column].value, value);
    m_model->replace(m_row, std::move(row));
}

TextField* Grid::editor() const
{
    return isFocused() && m_row <= lastRow() ? m_editors[m_column] : nullptr;
}

void Grid::placeEditor()
{
    TextField* const inUse = editor();
    if (inUse) {
        inUse->setGeometry(visualRect(m_model->index(m_row, m_column)));
        inUse->show();
    }
    for (TextField* cell : m_editors) {
        if (!cell || cell == inUse)
            continue;
        // Qt gives the focus of a widget that it hides to the next one. In a table that is a Tab, which
        // would move the highlight to another cell, from the last one of the grid to the first row.
        if (cell->hasFocus())
            (inUse ? static_cast<QWidget*>(inUse) : this)->setFocus();
        cell->hide();
    }
}

void Grid::showFocus()
{
    placeEditor();
    (editor() ? static_cast<QWidget*>(editor()) : this)->setFocus();
}

void Grid::enter()
{
    setCurrent(m_row, m_column);
}

void Grid::leave()
{
    placeEditor();
    viewport()->update();
}

void Grid::redraw()
{
    if (TextField* cell = editor())
        cell->setValue(current()[m_model->columns()[m_column].value]);
    placeEditor();
    viewport()->update();
}

int Grid::helpTopic() const
{
    return m_model->columns()[m_column].helpTopic;
}

bool Grid::takeKey(const Keystroke& stroke)
{
    const int page = std::max(pageSize() - 1, 1);
    const std::pair<int, int> rowSteps[] = {
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    for (const auto& [key, step] : rowSteps) {
        if (stroke.key == key) {
            goTo(m_row + step, m_column);
            return true;
        }
    }

    TextField* const cell = editor();
    const bool left = stroke.key == Qt::Key_Left;
    if (!stroke.modifiers && (left || stroke.key == Qt::Key_Right)) {
        // In an editor, the arrows walk through the text before they leave the cell.
        const bool inText =
            cell && cell->maxLength() > 1 &&
            (cell->hasSelectedText() || cell->cursorPosition() != (left ? 0 : cell->text().size()));
        if (!inText) {
            goTo(m_row, m_column + (left ? -1 : 1));
            return true;
        }
    }
    return cell && cell->takeKey(stroke);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    m_reloadedSincePress = false;
    const QModelIndex cell = indexAt(event->pos());
    // A right click on a cell opens what it opens on a field, once the cell has the focus: the editor that
    // takes the next click lies on the cell only from then on. Rows that the move loads anew do not stop it
    // where the move ends on that cell all the same.
    const bool popUp = event->button() == Qt::RightButton && cell.isValid();
    whenFocused(
        [this, row = cell.row(), column = cell.column(), popUp, place = event->globalPosition().toPoint()] {
            cellClicked(row < 0 ? m_row : row, column < 0 ? m_column : column);
            TextField* const cellEditor = editor();
            if (popUp && m_row == row && m_column == column && cellEditor && cellEditor->isEnabled())
                cellEditor->popUp(place);
        });
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).isValid())
        whenFocused([this] { cellDoubleClicked(); });
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // Qt would paint every section of the headers again, which look the same in an active window and in
    // an inactive one.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
        (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()))
        return true;
    if (event->type() == QEvent::MouseButtonPress && watched == editor())
        m_reloadedSincePress = false;
    if (event->type() == QEvent::MouseButtonDblClick && watched == editor())
        whenFocused([this] { cellDoubleClicked(); });
    return QTableView::eventFilter(watched, event);
}

void Grid::showEvent(QShowEvent* event)
{
    // At the first showing, the room to spare is shared among the columns, and a little room that is
    // missing is taken from them. From then on their widths are the user's: the grid is shown again when
    // its window comes back from the task bar, and must keep them.
    if (const std::vector<int> wanted = std::exchange(m_wantedWidths, {}); !wanted.empty()) {
        const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
        const int room = std::max(total * 9 / 10, total + width() - m_size.width());
        for (int column = 0; column + 1 < std::ssize(wanted); ++column)
            setColumnWidth(column, wanted[column] * room / total);
        // The last column takes what the others leave, which the form's scroll bar may still narrow. The
        // header never makes it narrower than it was last set, which would otherwise be Qt's default of a
        // hundred pixels, more than a short column at a small font wants.
        setColumnWidth(lastColumn(), wanted.back() * 9 / 10);
    }
    QTableView::showEvent(event);
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    if (std::ssize(m_editors) > lastColumn())
        placeEditor();
}

} // namespace vardel
