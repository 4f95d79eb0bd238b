#pragma once

#include "platform/data/statement_definition.h"

namespace vardel {

/// A table whose rows refer to the row that is to be deleted, and so refuse its deletion.
struct DeleteCheck {
    const char* statement;
    const char* table;
    Columns read;
    /// Its columns that are compared with the key, in the key's order.
    QStringList compared;
    const char* description;
};

/// The table that one level of a transaction maintains. The statements' texts follow from it.
struct TableDefinition {
    QString name;
    Columns columns;
    Columns key;
    /// The names of its statements.
    const char* lockedRead;
    const char* insert;
    const char* update;
    const char* remove;
    /// In the order in which they run.
    std::vector<DeleteCheck> deleteChecks;
    /// Columns of other programs, which a new row gets empty and which are never touched again.
    Columns insertOnly;

    /// The values of the key's columns in a row of the table.
    Row keyOf(const Row& row) const;
    /// The row of one key; `hint` is "UPDLOCK" or "NOLOCK".
    StatementDefinition readByKey(const QString& statement, const QString& hint) const;
    /// The rows from a key upwards, in key order, without locks.
    StatementDefinition readFromKey(const QString& statement) const;
    StatementDefinition readReferences(const DeleteCheck& check) const;
    StatementDefinition insertStatement() const;
};

} // namespace vardel
