#include "platform/forms/transactions/fixed_mode_transaction.h"

#include "platform/host/messages.h"

namespace vardel {

FixedModeTransaction::FixedModeTransaction(Database& database, const TransactionDefinition& definition,
                                           TrnMode mode)
    : Transaction(database, definition), m_openingMode(mode)
{
}

void FixedModeTransaction::start()
{
    setMode(m_openingMode);
    showNew();
    if (m_openingMode != TrnMode::DSP)
        return;
    showFromKey();
    closeToChanges();
    define(action::programName, [] {});
}

void FixedModeTransaction::opened()
{
    if (m_openingMode == TrnMode::DLT) {
        const StoredRows::Read read = stored().tryLock(record());
        if (succeeded(read.status))
            deleteAndClose(read);
        if (read.status != DbStatus::Locked) {
            close();
            return;
        }
    }
    goToKey();
}

bool FixedModeTransaction::admit(Control& control)
{
    if (m_openingMode == TrnMode::DSP && focused() == &keyField())
        showFromKey();
    return Transaction::admit(control);
}

void FixedModeTransaction::showFromKey()
{
    if (const std::optional<Row> row = navigator().from(keyField().value()))
        show(*row);
    else
        showNew();
}

bool FixedModeTransaction::keyFound(const Row& row)
{
    if (m_openingMode == TrnMode::UPD)
        return Transaction::keyFound(row);
    if (m_openingMode == TrnMode::INS) {
        // The row that holds the key is not shown, and stays unlocked while the user reads why. What has
        // been typed stays, for another key.
        if (!hasUnsavedInput())
            showNew();
        releaseStrayLocks();
        warnOf(DbStatus::Duplicate);
        return false;
    }
    show(row);
    return true;
}

bool FixedModeTransaction::keyNotFound()
{
    if (m_openingMode == TrnMode::INS)
        return Transaction::keyNotFound();
    warnOf(DbStatus::NoRow);
    return false;
}

void FixedModeTransaction::navigatedTo(const Row& row)
{
    show(row);
    if (m_openingMode == TrnMode::INS)
        showNew();
}

void FixedModeTransaction::committed(TrnMode written)
{
    if (written == TrnMode::INS)
        Transaction::committed(written);
    else
        close();
}

void FixedModeTransaction::confirm()
{
    // A row leaves its table only after the checks and the question.
    if (m_openingMode == TrnMode::DLT)
        deleteRecord();
    else
        Transaction::confirm();
}

void FixedModeTransaction::deleteRecord()
{
    if (m_openingMode == TrnMode::DLT)
        deleteAndClose(stored().tryLock(record()));
    else if (m_openingMode != TrnMode::DSP)
        goToKey();
}

void FixedModeTransaction::deleteAndClose(StoredRows::Read read)
{
    if (read.row)
        showLocked(*read.row);
    else if (read.status != DbStatus::Locked && !succeeded(read.status))
        return;

    if (!stored().mayDelete(record())) {
        setMode(TrnMode::UPD);
        close();
        return;
    }
    // The checks ran while another console held the row, and it may have written a reference to it
    // meanwhile. Once the row is locked here they run again: a write that names a row locks it first, so
    // none can come between them and the commit.
    const bool waited = read.status == DbStatus::Locked;
    for (; read.status == DbStatus::Locked; read = stored().tryLock(record()))
        messages().warn(stored().table().name + "   reservado por otro");
    if (waited && read.row && !stored().isUnreferenced(record())) {
        setMode(TrnMode::UPD);
        close();
        return;
    }
    if (succeeded(read.status) && stored().remove(*read.row)) {
        commitDeletion();
        close();
    }
}

} // namespace vardel
