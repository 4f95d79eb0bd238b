#pragma once

#include "platform/forms/grids/grid.h"
#include "platform/forms/transactions/stored_rows.h"
#include "platform/forms/transactions/trn_mode.h"

#include <set>

namespace vardel {

/// The second level of a transaction: every row that belongs to the header, and after them the
/// insertion row. The first column is the row's own key.
///
/// Only the current row can differ from what is stored, and it is always in one of these states:
///
///     Untouched --key typed--> KeyTyped --moving right: search, lock--> Editing
///     Untouched --value typed: lock-----------------------------------> Editing
///     Editing   --key typed--> KeyRetyped --moving right, or Confirm--> Editing
///     Editing   --Confirm, or leaving a stored row: write-------------> Untouched
///
/// Any other way out of the row puts back what is stored, so the grid never shows an unwritten value
/// as if it had been written.
class TransactionGrid : public Grid {
public:
    TransactionGrid(Form& form, const GridDefinition& definition, StoredRows stored,
                    StatementDefinition rowsOfHeader);

    /// Shows the rows of that header.
    void load(const Row& header);
    /// The focus has come in from the header, or gone back to it.
    void beginLevel();
    void endLevel();

    void confirm();
    void deleteRow();

    bool takeKey(const Keystroke& stroke) override;

    QString tableName() const { return m_stored.table().name; }
    /// The keys of the rows that the grid holds locked: the row being edited, and those written, deleted
    /// or read under lock since the last commit, which only a commit can let go.
    const std::vector<Row>& heldRows() const { return m_stored.lockedKeys(); }
    /// After a commit: the row being edited is locked again, while the screen is open.
    void committed(bool screenOpen);

    std::function<void(TrnMode)> onModeChanged;

protected:
    void goTo(int row, int column) override;
    void cellEdited(const Value& value) override;

private:
    enum class RowState { Untouched, KeyTyped, Editing, KeyRetyped };

    bool onInsertionRow() const { return currentRow() == lastRow(); }
    bool keyIsPending() const { return m_state == RowState::KeyTyped || m_state == RowState::KeyRetyped; }
    QAnyStringView nameOf(int column) const { return rows().columns()[column].value; }
    Row withHeader(const Row& row) const;
    int rowWithKey(const Value& key) const;

    void arriveAt(int row, int column);
    void showMode();
    bool settleKey();
    bool leaveRow();
    bool write();
    void revert();

    StoredRows m_stored;
    StatementDefinition m_rowsOfHeader;
    Row m_header;
    RowState m_state = RowState::Untouched;
    /// The current row as it is stored, and the columns in which values have been typed over it.
    Row m_unchanged;
    std::set<int> m_typedColumns;
};

} // namespace vardel
