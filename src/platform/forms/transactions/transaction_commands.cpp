#include "platform/forms/transactions/transaction.h"

// Navigation, selection and deletion.

namespace vardel {

void Transaction::showFrom(const Value& key)
{
    const std::optional<Row> row = m_navigator.from(key);
    setMode(row ? TrnMode::UPD : TrnMode::INS);
    show(row.value_or(blankRecord()), row ? Origin::Stored : Origin::NewKey);
}

void Transaction::navigate(const std::function<std::optional<Row>()>& find)
{
    if (m_inDetail)
        return;
    goToKey();
    if (isClosed() || !mayDiscardInput())
        return;
    if (const std::optional<Row> row = find()) {
        unpin();
        navigatedTo(*row);
        // The commit ends the lock of the record left; the screens beneath take theirs back.
        releaseStrayLocks();
        goToKey();
    }
}

void Transaction::navigatedTo(const Row& row)
{
    // Navigation keeps the mode, and in "INS" the screen is a new row.
    if (m_mode == TrnMode::INS)
        show(blankRecord(), Origin::NewKey);
    else
        show(row);
}

void Transaction::select()
{
    if (m_inDetail)
        return;
    if (const std::optional<Value> key = chooseKey(keyField().value())) {
        if (const std::optional<Row> row = m_navigator.from(*key)) {
            unpin();
            selected(*row);
            releaseStrayLocks();
        }
    }
    goToKey();
}

void Transaction::selected(const Row& row)
{
    setMode(TrnMode::UPD);
    show(row);
}

void Transaction::deleteRecord()
{
    if (m_inDetail) {
        moveTo(*m_detail);
        m_detail->deleteRow();
        return;
    }
    if (m_mode == TrnMode::UPD || m_mode == TrnMode::DLT) {
        setMode(TrnMode::DLT);
        const StoredRows::Read read = m_stored.tryLock(record());
        if (read.status == DbStatus::Locked) {
            // A mode of "DLT" stays until the key is read again; with a pinned key that happens at once.
            warnOf(read.status);
            setMode(m_afterLockedDeletion);
            m_validated = 0;
            goToKey();
            return;
        }
        // A row that another workstation has deleted meanwhile is deleted all the same: the checks and the
        // question run, the delete finds nothing, and the screen moves on as after a deletion.
        // The key typed may not be the record's that was shown, which is let go then.
        if (read.row) {
            showLocked(*read.row);
            releaseStrayLocks();
        }
        const bool deleted = read.status != DbStatus::MissingObject && m_stored.mayDelete(record()) &&
                             m_stored.remove(record());
        setMode(TrnMode::UPD);
        if (deleted) {
            commitDeletion();
            if (!m_pinned)
                showFrom(keyField().value());
        }
        // After a refusal the typed values are still there, and reading the key again would replace them.
        m_validated = 0;
    }
    goToKey();
}

} // namespace vardel
