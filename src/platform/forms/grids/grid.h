#pragma once

#include "platform/forms/controls/text_field.h"
#include "platform/forms/grids/grid_model.h"

#include <QTableView>

#include <optional>
#include <utility>

namespace vardel {

struct GridDefinition {
    QString name;
    std::vector<GridColumn> columns;
    /// Whole rows that can be seen; part of one more shows below them.
    int visibleRows = 9;
};

/// What every grid has: rows in memory, a current cell, and an editor on that cell when it is editable.
/// Keys and clicks only ask for a cell; each kind of grid decides in `goTo` what comes of it.
class Grid : public QTableView, public Control {
public:
    Grid(Form& form, const GridDefinition& definition);

    const GridModel& rows() const { return *m_model; }
    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }
    /// The current row; blanks and zeros when there are no rows.
    Row current() const;

    void showFocus() override;
    void enter() override;
    void leave() override;
    bool takeKey(const Keystroke& stroke) override;
    void redraw() override;
    int helpTopic() const override;

    QSize sizeHint() const override { return m_size; }
    /// Where the desktop is small the grid gives up rows and scrolls sideways before the form has to scroll.
    QSize minimumSizeHint() const override { return m_leastSize; }

protected:
    GridModel& table() { return *m_model; }
    int lastRow() const { return m_model->rowCount() - 1; }
    int lastColumn() const { return m_model->columnCount() - 1; }
    /// The rows that the grid's height holds, a part row counting as one.
    int pageSize() const;
    /// Makes that cell, or the nearest there is, the current one without consulting any rule.
    void setCurrent(int row, int column);
    /// Makes another row current and leaves the editor as it is, in the middle of what is being typed.
    void carryEditorTo(int row);
    /// The rows have been loaded anew since the mouse button went down, so it points at another.
    bool reloadedSincePress() const { return m_reloadedSincePress; }
    /// Changes one value of the current row.
    void store(int column, const Value& value);

    /// The user asks for that cell, which may lie outside the grid.
    virtual void goTo(int row, int column) = 0;
    virtual void cellEdited(const Value& value) = 0;
    virtual void cellClicked(int row, int column) { goTo(row, column); }
    virtual void cellDoubleClicked() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    void initViewItemOption(QStyleOptionViewItem* option) const override;
    bool viewportEvent(QEvent* event) override;

private:
    void setUpHeaders(int visibleRows);
    void addEditor(const GridColumn& column);
    TextField* editor() const;
    void placeEditor();

    GridModel* m_model;
    std::vector<TextField*> m_editors;
    std::vector<int> m_wantedWidths;
    QSize m_size;
    QSize m_leastSize;
    /// How a selection that is not in use is marked, and its text, where the style marks it as one in use.
    std::optional<std::pair<QColor, QColor>> m_idleMark;
    int m_row = 0;
    int m_column = 0;
    bool m_reloadedSincePress = false;
};

} // namespace vardel
