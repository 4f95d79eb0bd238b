#pragma once

#include "platform/forms/grids/grid.h"

namespace vardel {

/// The most rows that one load of a list takes.
inline constexpr int GridRowLimit = 10000;

/// The grid of a work panel: filled page by page as the user moves down, and sorted by a click on a header.
class WorkGrid : public Grid {
public:
    /// Gives the next row of a load; nothing at the end.
    using RowReader = std::function<std::optional<Row>()>;

    WorkGrid(Form& form, const GridDefinition& definition);

    /// Replaces the rows by the first page of `reader`, or by as many as it takes to stand on row `position`.
    void load(RowReader reader, int position = 0);
    void goToFirst() { setCurrent(0, currentColumn()); }
    /// Loads every remaining row on the way.
    void goToLast();

    bool takeKey(const Keystroke& stroke) override;

    /// A row is chosen by a double click, and by Enter: in an editable column, if the grid has one.
    Command onChosen;
    Command onClicked;

protected:
    void goTo(int row, int column) override;
    void cellEdited(const Value& value) override { store(currentColumn(), value); }
    void cellClicked(int row, int column) override;
    void cellDoubleClicked() override;

private:
    void loadRows(int count);
    void sortInNewRows();
    void loadPageIfNear(int row);
    void sortOn(int column);

    RowReader m_reader;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace vardel
