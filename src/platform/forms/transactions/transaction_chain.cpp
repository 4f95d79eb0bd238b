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
    // What has been typed stays where no row needs to take its place: on a new row, also under another
    // key, and on a record that another console has deleted meanwhile, which becomes a new row with what
    // it showed, for Confirm to insert again.
    if (m_unsavedInput && (m_mode == TrnMode::INS || keyField().value() == m_shownKey)) {
        m_holdsRecord = false;
        m_shownKey = keyField().value();
        setMode(TrnMode::INS);
        return true;
    }
    // A record left for a key that has no row is let go only when the user agrees.
    if (!mayDiscardInput()) {
        keyField().setValue(m_shownKey);
        return true;
    }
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
    if (m_mode != TrnMode::INS && m_mode != TrnMode::UPD)
        return true;
    if (!write()) {
        // What the refused write locked is held for no one.
        releaseStrayLocks();
        return false;
    }
    m_carried = record();
    m_unsavedInput = false;
    m_pendingCommit = m_mode;
    return true;
}

bool Transaction::write()
{
    if (!referencesHold())
        return false;
    if (m_mode == TrnMode::UPD)
        return update();
    // A refused insert leaves the input on the screen, unsaved, in "INS". The key is read again at the
    // next move on, and the row that took it is shown once the user lets the input go.
    if (!m_stored.insert(record())) {
        m_validated = 0;
        setFocus(*openFieldBefore(m_chain.size()));
        return false;
    }
    unpin();
    return true;
}

bool Transaction::referencesHold()
{
    // The field's check looked without locks when the field was left, and another console may have
    // deleted the row since. Read under lock now, it stays until the write is committed: a deletion that
    // has not begun finds this record among its checks, and one that has begun holds the row, so that
    // either this write or that deletion is refused.
    for (ReferenceCheck& check : m_references) {
        const StoredRows::Read read = check.rows.tryLock(record());
        if (read.row)
            continue;
        if (read.status == DbStatus::NoRow)
            messages().warn(check.reference.missing);
        else
            warnOf(read.status);
        if (Field* field = openFieldBefore(check.position + 1))
            returnTo(*field);
        return false;
    }
    return true;
}

bool Transaction::update()
{
    // A commit may have ended the key read's lock since. Whatever the user has not changed is therefore taken
    // from a fresh locked read, or the update would undo another program's change.
    const StoredRows::Read read = m_stored.tryLock(record());
    if (!succeeded(read.status)) {
        returnTo(*openFieldBefore(m_chain.size()));
        // A row that another console has deleted: the key is read again at the next move on, and what
        // the screen shows becomes a new row.
        if (read.status == DbStatus::NoRow)
            m_validated = 0;
        return false;
    }
    std::optional<Row> row = read.row;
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
