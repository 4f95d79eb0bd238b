#pragma once

#include "platform/forms/transactions/transaction.h"

namespace vardel {

/// A transaction whose mode is named by its caller and does not follow from the key.
///
/// In "INS" it enters one new row after another. In "UPD" it closes after one update. In "DLT" it deletes
/// the pinned row as it opens, and closes. In "DSP" it only shows rows.
class FixedModeTransaction : public Transaction {
public:
    FixedModeTransaction(Database& database, const TransactionDefinition& definition, TrnMode mode);

protected:
    void start() override;
    void opened() override;
    bool admit(Control& control) override;

    bool keyFound(const Row& row) override;
    bool keyNotFound() override;
    void navigatedTo(const Row& row) override;
    void selected(const Row& row) override { show(row); }
    void committed(TrnMode written) override;
    void confirm() override;
    void deleteRecord() override;

private:
    void showNew() { show(blankRecord(keyField().value()), Origin::NewKey); }
    void showFromKey();
    void deleteAndClose(StoredRows::Read read);

    const TrnMode m_openingMode;
};

} // namespace vardel
