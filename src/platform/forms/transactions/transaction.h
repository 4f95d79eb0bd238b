#pragma once

#include "platform/forms/form.h"
#include "platform/forms/transactions/row_navigator.h"
#include "platform/forms/transactions/transaction_grid.h"

namespace vardel {

struct TransactionDefinition {
    FormDefinition form;
    TableDefinition table;
    /// The name of the statement that reads the rows in key order.
    const char* navigation;
    /// The name of the statement that reads one row without locks; null where the caller names the mode.
    const char* modeRead = nullptr;
    /// The mode after a deletion refused because another console holds the row: "DLT" until the key is
    /// read again, or "UPD" at once.
    TrnMode afterLockedDeletion = TrnMode::DLT;
};

/// A row of another table that the value of a field names, and that must exist.
struct Reference {
    QString table;
    /// The columns read of it.
    Columns columns;
    /// The columns of the record that name the row. The other table's columns have the same names.
    Columns key;
    /// The names of its reads: without locks when the field is left, and under the update lock when the
    /// record is written.
    const char* read;
    const char* lockedRead;
    /// The field's refusal when there is no such row.
    QString missing;

    /// The read without locks.
    StatementDefinition lookUp() const;
};

/// A form that maintains the rows of a table, one at a time.
///
/// Its fields form the validation chain, the key first. Whenever the focus moves forward, the checks of the
/// fields that it passes run in order, and the first refusal takes the focus back. The key's check reads
/// the row with an update lock and so decides between "UPD" and "INS". Passing the last field writes the
/// row, and the next field to take the focus commits. Closing commits a write still waiting for it.
class Transaction : public Form {
public:
    Transaction(Database& database, const TransactionDefinition& definition);

    /// Runs the form, unless this transaction is already open beneath a list.
    void runOnce();
    TrnMode mode() const { return m_mode; }
    void activate() override;

    /// A row that the screen holds locked, by its table and key.
    struct HeldRow {
        QString table;
        Row key;
    };
    /// What the screen holds locked: the record that it shows, from the read of its key until it is written
    /// or left, and in its grid the row being edited with those written or read under lock since the last
    /// commit.
    std::vector<HeldRow> heldRows() const;

protected:
    using Check = std::function<bool()>;

    /// The next field of the chain, over a column of the table.
    template <typename Kind, typename... Arguments>
    Kind& addField(const QString& name, const Column& column, Arguments&&... arguments)
    {
        auto& field = add<Kind>(name, std::forward<Arguments>(arguments)...);
        link(field, column.name);
        return field;
    }
    void setCheck(const Field& field, Check check);
    /// The field's check is that the row it names exists; `found` is given that row each time the field is
    /// left. Every write of the record reads the row again under the update lock, in the write's own
    /// transaction, so that no other console can delete it until the commit: a row gone by then refuses
    /// the write as the field does.
    void refer(const Field& field, Reference reference, std::function<void(const Row&)> found = {});
    /// What F4 runs in that field.
    void setPrompt(const Field& field, Command prompt);
    Button& addPromptButton(const QString& name, Field& field);
    /// The second level; `rowsOfHeader` takes its parameters from the header's record.
    void addDetail(const GridDefinition& grid, const TableDefinition& table,
                   const StatementDefinition& rowsOfHeader);
    /// Adds the buttons after the last field, and gives those that belong on the banner.
    std::vector<LineItem> addButtons();

    /// Opens on that key, unless it is empty, and keeps the key field closed until another row is shown.
    void pin(const Value& key);
    Field& keyField() const { return *m_chain.front().field; }
    /// The fields' values, with the columns that have no field as they were read.
    Row record() const;
    void carry(const Column& column, const Value& value) { m_carried.set(column.name, value); }
    /// A new row, with that key if one is given.
    Row blankRecord(const Value& key = {}) const;

    enum class Origin { Stored, NewKey, ClearedAfterInsert };
    void show(const Row& row, Origin origin = Origin::Stored);
    /// Shows a row just read under lock, which the screen then holds.
    void showLocked(const Row& row);
    /// Ends the locks of rows that the screen read but does not show: a commit, after which every screen
    /// takes back the lock of the record it shows.
    void releaseStrayLocks();
    void setMode(TrnMode mode);
    /// Disables every field but the key, and the buttons that act on the row.
    void closeToChanges();
    void goToKey();
    bool mayDiscardInput();
    bool hasUnsavedInput() const { return m_unsavedInput; }
    StoredRows& stored() { return m_stored; }
    /// Commits a row just deleted.
    void commitDeletion();
    RowNavigator& navigator() { return m_navigator; }
    /// Goes to the key, asks whether the input may go, and shows the row that `find` gives, if any.
    void navigate(const std::function<std::optional<Row>()>& find);

    // Where transactions differ.

    /// Gives the key chosen in the table's list, or the one passed. Nothing where the table has no list.
    virtual std::optional<Value> chooseKey(const Value&) { return std::nullopt; }
    /// A record has been put into the fields.
    virtual void shown(Origin) {}
    /// The key's locked read has found this row, or none. False refuses the key.
    virtual bool keyFound(const Row& row);
    virtual bool keyNotFound();
    virtual void navigatedTo(const Row& row);
    virtual void selected(const Row& row);
    virtual void committed(TrnMode written);
    virtual void confirm();
    virtual void deleteRecord();

    void opened() override;
    bool admit(Control& control) override;
    void tabbedTo(Control& control) override;
    void closing() override;

private:
    struct Link {
        Field* field;
        QString column;
        Check check;
        Command prompt;
    };
    struct ReferenceCheck {
        std::size_t position;
        Reference reference;
        StoredRows rows;
    };

    void link(Field& field, const QString& column);
    void prompt(std::size_t position);
    std::size_t positionOf(const Control* control) const;
    void unpin();

    Field* openFieldBefore(std::size_t position) const;
    void returnTo(Field& field);
    bool validateUpTo(std::size_t position);
    bool validateKey();
    bool validateAndWrite();
    /// Inserts or updates the record.
    bool write();
    /// Locks the rows that the record names; a row that is gone or held elsewhere refuses the write.
    bool referencesHold();
    bool update();
    /// Puts what is stored now into the fields that the user has not changed and into those that someone
    /// else has saved since, and takes it as the record shown.
    void showStoredUnder(const Row& stored);
    /// Among the open forms, and not closing: a transaction made but not run, or ended, shows nothing.
    bool isOnScreen() const;
    /// Whether the screen shows a record whose key it has read under lock, and has neither written nor left.
    bool holdsShownRecord() const;
    /// The key of the record that the screen holds, or that it has written and not committed yet.
    std::optional<Row> heldKey() const;
    bool hasStrayLocks() const;
    /// Whether a write has locked rows that the record names, since the last commit.
    bool locksReferences() const;
    /// After a commit, whoever made it: the record shown is locked again, and stays as it is shown.
    void retakeLock();
    /// The record on the screen is left without a write: its lock ends. The screens beneath take theirs
    /// back.
    void leaveShownRecord();

    void commitIfPending();
    /// Shows the first row from that key upwards, or a new one.
    void showFrom(const Value& key);
    void select();

    Database& m_database;
    StoredRows m_stored;
    RowNavigator m_navigator;
    const char* m_modeRead;
    TrnMode m_afterLockedDeletion;
    std::vector<Link> m_chain;
    std::vector<ReferenceCheck> m_references;
    /// How many fields, from the key on, have passed their check.
    std::size_t m_validated = 0;
    /// The record as it was last read or written.
    Row m_carried;
    Value m_shownKey;
    /// The record shown has been read under lock by its key, and neither written nor left since.
    bool m_holdsRecord = false;
    TrnMode m_mode = TrnMode::UPD;
    bool m_pinned = false;
    bool m_unsavedInput = false;
    /// The mode of a write that has not been committed yet.
    std::optional<TrnMode> m_pendingCommit;
    Button* m_confirmButton = nullptr;
    std::vector<Button*> m_rowButtons;
    TransactionGrid* m_detail = nullptr;
    bool m_inDetail = false;
    CommitWatch m_commitWatch;
};

} // namespace vardel
