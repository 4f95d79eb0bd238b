#include "platform/forms/transactions/transaction_grid.h"

#include "platform/forms/form.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr int keyColumn = 0;

} // namespace

TransactionGrid::TransactionGrid(Form& form, const GridDefinition& definition, StoredRows stored,
                                 StatementDefinition rowsOfHeader)
    : Grid(form, definition), m_stored(std::move(stored)), m_rowsOfHeader(std::move(rowsOfHeader))
{
}

void TransactionGrid::load(const Row& header)
{
    m_header = header;
    std::vector<Row> loaded = m_stored.readAll(m_rowsOfHeader, header);
    loaded.push_back(rows().blankRow());
    table().clear();
    table().append(std::move(loaded));
    arriveAt(0, keyColumn);
}

void TransactionGrid::beginLevel()
{
    arriveAt(currentRow(), keyColumn);
    showMode();
}

void TransactionGrid::endLevel()
{
    revert();
}

Row TransactionGrid::withHeader(const Row& row) const
{
    Row whole = m_header;
    for (const QString& name : row.names())
        whole.set(name, row[name]);
    return whole;
}

int TransactionGrid::rowWithKey(const Value& key) const
{
    for (int row = 0; row < lastRow(); ++row) {
        const Row& stored = row == currentRow() ? m_unchanged : rows().row(row);
        if (stored[nameOf(keyColumn)] == key)
            return row;
    }
    return -1;
}

void TransactionGrid::arriveAt(int row, int column)
{
    setCurrent(row, column);
    m_unchanged = current();
    m_state = RowState::Untouched;
    m_typedColumns.clear();
}

void TransactionGrid::showMode()
{
    onModeChanged(onInsertionRow() ? TrnMode::INS : TrnMode::UPD);
}

void TransactionGrid::revert()
{
    table().replace(currentRow(), m_unchanged);
    arriveAt(currentRow(), currentColumn());
}

void TransactionGrid::committed(bool screenOpen)
{
    m_stored.forgetLocks();
    const bool editsStoredRow = m_state == RowState::Editing || m_state == RowState::KeyRetyped;
    if (screenOpen && editsStoredRow && !onInsertionRow())
        m_stored.tryLock(withHeader(m_unchanged));
}

void TransactionGrid::cellEdited(const Value& value)
{
    store(currentColumn(), value);
    if (currentColumn() == keyColumn) {
        const bool searched = m_state == RowState::Editing || m_state == RowState::KeyRetyped;
        m_state = searched ? RowState::KeyRetyped : RowState::KeyTyped;
        return;
    }
    m_typedColumns.insert(currentColumn());
    if (m_state == RowState::Untouched)
        settleKey();
}

/// Locks the row of the current key and makes the grid's row for it current: the stored one, or else
/// the insertion row. The row that was typed in gets its own values back.
bool TransactionGrid::settleKey()
{
    const Row typed = current();
    const Value& key = typed[nameOf(keyColumn)];
    const StoredRows::Read read = m_stored.lock(withHeader(typed));
    int target = rowWithKey(key);
    // Values typed for one row must neither overwrite those stored under another key nor be dropped.
    const bool taken = read.row && target != currentRow() && !m_typedColumns.empty();
    if (read.refused() || taken) {
        if (taken) {
            warnOf(DbStatus::Duplicate);
            m_state = RowState::KeyRetyped;
        } else if (m_state == RowState::Untouched) {
            revert();
        }
        setCurrent(currentRow(), keyColumn);
        return false;
    }
    if (!read.row && target == currentRow()) {
        // All that the vanished row showed moves to the insertion row, where Confirm stores it again.
        warnOf(DbStatus::NoRow);
        for (int column = keyColumn + 1; column <= lastColumn(); ++column)
            m_typedColumns.insert(column);
    }

    // A value typed over one that someone else has saved differently since the grid showed it would be
    // written over unseen: the cell shows what is stored instead, and the user's other values stay.
    bool overtaken = false;
    if (read.row && target == currentRow()) {
        overtaken = std::erase_if(m_typedColumns, [&](int column) {
                        const Value& stored = (*read.row)[nameOf(column)];
                        return stored != m_unchanged[nameOf(column)] && stored != typed[nameOf(column)];
                    }) > 0;
    }

    table().replace(currentRow(), m_unchanged);
    // Another workstation may have stored or deleted the row since the grid was loaded.
    if (read.row && target < 0) {
        target = lastRow();
        table().append({rows().blankRow()});
    } else if (!read.row) {
        if (target >= 0)
            table().remove(target);
        target = lastRow();
    }

    m_unchanged = read.row.value_or(rows().blankRow());
    Row row = m_unchanged;
    row.set(nameOf(keyColumn), key);
    for (const int column : m_typedColumns)
        row.set(nameOf(column), typed[nameOf(column)]);
    table().replace(target, std::move(row));
    // After a change by someone else the cell shows what is stored, as on arrival, not what was typed.
    if (overtaken)
        setCurrent(target, currentColumn());
    else
        carryEditorTo(target);
    m_state = RowState::Editing;
    showMode();
    if (overtaken)
        warnOfChangeByOther();
    return true;
}

bool TransactionGrid::write()
{
    const bool inserting = onInsertionRow();
    const Row row = withHeader(current());
    if (!(inserting ? m_stored.insert(row) : m_stored.update(row))) {
        setCurrent(currentRow(), lastColumn());
        return false;
    }
    if (inserting)
        table().append({rows().blankRow()});
    return true;
}

bool TransactionGrid::leaveRow()
{
    if (onInsertionRow() || m_typedColumns.empty()) {
        revert();
        return true;
    }
    // Leaving a changed row writes it, and that is decided only on a row that the user has seen.
    if (!form().mayDecide())
        return false;
    store(keyColumn, m_unchanged[nameOf(keyColumn)]);
    m_state = RowState::Editing;
    return write();
}

void TransactionGrid::goTo(int row, int column)
{
    row = std::clamp(row, 0, lastRow());
    if (row != currentRow()) {
        if (!leaveRow())
            return;
        arriveAt(row, column);
        showMode();
    } else if (column <= keyColumn || !keyIsPending() || settleKey()) {
        setCurrent(currentRow(), column);
    }
}

void TransactionGrid::confirm()
{
    if (m_state == RowState::KeyRetyped && !settleKey())
        return;
    if (m_state != RowState::Editing) {
        setCurrent(currentRow(), keyColumn);
        return;
    }
    const bool inserting = onInsertionRow();
    if (!write())
        return;
    arriveAt(inserting ? lastRow() : currentRow(), keyColumn);
    showMode();
}

void TransactionGrid::deleteRow()
{
    if (onInsertionRow())
        return;
    onModeChanged(TrnMode::DLT);
    const Row row = withHeader(m_unchanged);
    if (const std::optional<Row> locked = m_stored.lockExisting(row)) {
        m_unchanged = *locked;
        revert();
        if (m_stored.mayDelete(row) && m_stored.remove(row)) {
            table().remove(currentRow());
            arriveAt(std::min(currentRow(), lastRow() - 1), currentColumn());
        }
    }
    showMode();
}

bool TransactionGrid::takeKey(const Keystroke& stroke)
{
    const int columns = lastColumn() + 1;
    const int step =
        stroke.key == Qt::Key_Backtab ? -1 : stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Return;
    if (step == 0)
        return Grid::takeKey(stroke);
    // Beyond the first and the last cell, the form moves the focus on.
    const int cell = currentRow() * columns + currentColumn() + step;
    if (cell < 0 || cell / columns > lastRow())
        return false;
    goTo(cell / columns, cell % columns);
    return true;
}

} // namespace vardel
