#include "platform/forms/transactions/transaction.h"
#include "platform/host/messages.h"

#include <algorithm>
#include <utility>

// The validation chain: from a move of the focus to the key read, the write and the commit.

namespace vardel {

bool Transaction::admit(Control& control)
{
    if (&control == m_detail) {
        if (m_inDetail)
            return true;
        m_inDetail = validateAndWrite();
        if (m_inDetail)
            m_detail->beginLevel();
        return m_inDetail;
    }

    const std::size_t position = positionOf(&control);
    if (position == m_chain.size())
        return true;
    if (std::exchange(m_inDetail, false)) {
        m_detail->endLevel();
        m_validated = 0;
        commitIfPending();
    }
    m_validated = std::min(m_validated, position);
    const bool passed = validateUpTo(position);
    commitIfPending();
    return passed;
}

void Transaction::tabbedTo(Control& control)
{
    // Going on from the last field confirms, but only a record that the user has had time to see.
    if (&control == m_confirmButton && !m_detail && mayDecide())
        confirm();
}

void Transaction::confirm()
{
    if (m_detail) {
        const bool wasInDetail = m_inDetail;
        if (moveTo(*m_detail) && wasInDetail)
            m_detail->confirm();
    } else if (validateAndWrite()) {
        m_validated = 0;
        goToKey();
    }
}

void Transaction::goToKey()
{
    moveTo(keyField().canTakeFocus() ? keyField() : *neighbour(&keyField(), +1));
}

Field* Transaction::openFieldBefore(std::size_t position) const
{
    while (position-- > 0) {
        if (m_chain[position].field->canTakeFocus())
            return m_chain[position].field;
    }
    return nullptr;
}

bool Transaction::validateUpTo(std::size_t position)
{
    if (m_mode == TrnMode::DSP)
        return true;
    for (; m_validated < position; ++m_validated) {
        const Check& check = m_chain[m_validated].check;
        if (!check || check())
            continue;
        if (Field* field = openFieldBefore(m_validated + 1))
            returnTo(*field);
        else
            close();
        return false;
    }
    return true;
}

void Transaction::returnTo(Field& field)
{
    m_validated = std::min(m_validated, positionOf(&field));
    setFocus(field);
}

bool Transaction::validateKey()
{
    // Another key leaves the record on the screen, and with it its lock; but while the user may still keep
    // his input, the record stays until he has answered.
    const bool anotherKey = keyField().value() != m_shownKey;
    const bool hadInput = m_unsavedInput;
    if (anotherKey && !hadInput)
        leaveShownRecord();
    const StoredRows::Read read = m_stored.lock(record());
    if (read.refused())
        return false;
    const bool passed = read.row ? keyFound(*read.row) : keyNotFound();
    const bool readIsShown = read.row && (m_mode == TrnMode::UPD || m_mode == TrnMode::DLT) &&
                             keyField().value() == m_shownKey &&
                             m_stored.table().keyOf(*read.row) == m_stored.table().keyOf(m_carried);
    if (readIsShown) {
        m_holdsRecord = true;
        // The question asked before it was shown let its lock go.
        const std::vector<Row>& locked = m_stored.lockedKeys();
        if (std::find(locked.begin(), locked.end(), m_stored.table().keyOf(m_carried)) == locked.end())
            m_stored.tryLock(m_carried);
    }
    // The row read may not be the one shown now: the user kept his input, or the key was refused. Or it is
    // shown in place of a record that the user let go. Either way a lock is left that nothing shown needs.
    releaseStrayLocks();
    return passed;
}

bool Transaction::keyFound(const Row& row)
{
    if (m_insertRefused)
        m_unsavedInput = false;
    // While the user decides, the screen shows the record it had; the row just read waits unlocked.
    if (m_unsavedInput)
        releaseStrayLocks();
    if (mayDiscardInput()) {
        setMode(TrnMode::UPD);
        show(row);
    } else {
        keyField().setValue(m_shownKey);
    }
    return true;
}

bool Transaction::keyNotFound()
{
    // Coming back to the key of a new row, and leaving it as it was, must not empty what has been typed.
    if (m_mode == TrnMode::INS && m_unsavedInput && keyField().value() == m_shownKey)
        return true;
    setMode(TrnMode::INS);
    show(blankRecord(keyField().value()), Origin::NewKey);
    return true;
}

bool Transaction::mayDiscardInput()
{
    if (m_unsavedInput && messages().confirm("¿Descarta modificaciones? (S/N)", Answer::No))
        m_unsavedInput = false;
    return !m_unsavedInput;
}

bool Transaction::validateAndWrite()
{
    if (!validateUpTo(m_chain.size()))
        return false;
    if (m_mode == TrnMode::INS) {
        // A refused insert leaves the input unsaved on the screen, until a stored row is shown in its place.
        if (!m_stored.insert(record())) {
            m_validated = 0;
            m_insertRefused = true;
            insertRefused(*openFieldBefore(m_chain.size()));
            return false;
        }
        unpin();
    } else if (m_mode != TrnMode::UPD) {
        return true;
    } else if (!update()) {
        return false;
    }
    m_carried = record();
    m_unsavedInput = false;
    m_pendingCommit = m_mode;
    return true;
}

bool Transaction::update()
{
    // A commit may have ended the key read's lock since. Whatever the user has not changed is therefore taken
    // from a fresh locked read, or the update would undo another program's change.
    std::optional<Row> row = m_stored.lockExisting(record());
    if (!row) {
        returnTo(*openFieldBefore(m_chain.size()));
        return false;
    }
    m_holdsRecord = true;
    const Row stored = *row;
    // A field that the user changed, and that someone else has saved differently since the screen showed
    // it, would be written over unseen.
    Field* overtaken = nullptr;
    for (const Link& link : m_chain) {
        const Value& shown = m_carried[link.column];
        const Value typed = link.field->value();
        if (typed == shown)
            continue;
        if ((*row)[link.column] == shown || (*row)[link.column] == typed)
            row->set(link.column, typed);
        else if (!overtaken)
            overtaken = link.field;
    }
    if (overtaken) {
        showStoredUnder(stored);
        warnOfChangeByOther();
        returnTo(*overtaken);
        return false;
    }
    if (!m_stored.update(*row)) {
        returnTo(*openFieldBefore(m_chain.size()));
        return false;
    }
    // The screen shows the row as written, with what others saved in the fields that the user left alone.
    showStoredUnder(*row);
    return true;
}

void Transaction::showStoredUnder(const Row& stored)
{
    // The user's own changes stay as unsaved input; every other field shows what is stored now.
    bool redrawn = false;
    for (const Link& link : m_chain) {
        const Value typed = link.field->value();
        const Value& stale = m_carried[link.column];
        if (stored[link.column] != typed && (typed == stale || stored[link.column] != stale)) {
            link.field->setValue(stored[link.column]);
            redrawn = true;
        }
    }
    m_carried = stored;
    m_unsavedInput = record() != m_carried;
    if (redrawn)
        contentChanged();
}

void Transaction::insertRefused(Field& lastField)
{
    // On the way there the key is read again, which shows the row that took it.
    moveTo(lastField);
}

void Transaction::commitIfPending()
{
    const std::optional<TrnMode> written = std::exchange(m_pendingCommit, std::nullopt);
    if (!written)
        return;
    // The commit ends the lock of the record written; the screens beneath take theirs back.
    m_holdsRecord = false;
    m_database.commit();
    setMode(*written);
    committed(*written);
}

void Transaction::committed(TrnMode written)
{
    if (written != TrnMode::INS)
        return;
    m_validated = 0;
    // The empty key is a key like any other, so the table may hold a row for it.
    const std::optional<Row> row =
        m_modeRead ? m_stored.read(m_stored.table().readByKey(m_modeRead, "NOLOCK"), blankRecord())
                   : std::nullopt;
    setMode(row ? TrnMode::UPD : TrnMode::INS);
    show(row.value_or(blankRecord()), Origin::ClearedAfterInsert);
}

} // namespace vardel
