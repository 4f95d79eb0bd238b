#pragma once

#include "platform/data/column.h"

namespace vardel {

/// A statement, written once as a constant beside the code that uses it:
///
///     const StatementDefinition branchName{
///         "T01393", "SELECT [SucuNom] FROM [SUCU] WITH (NOLOCK) WHERE [SucuCod] = ? ",
///         {col::SucuCod}, {col::SucuNom}};
struct StatementDefinition {
    /// Unique in the program: the connection keeps the statement under it.
    QString name;
    /// As SQL Server gets it.
    QString text;
    Columns parameters;
    Columns columns;
    /// Rows asked of the driver at a time.
    int fetchSize = 1;

    /// An INSERT, UPDATE or DELETE.
    bool writes() const;
    /// The update flag: it writes, or reads with an update lock.
    bool updates() const;
    /// Where the parameters that stand for the pattern of a `like` lie among them.
    std::vector<std::size_t> patternParameters() const;
};

// The usual shapes, so that their columns are named only once.

/// "SELECT [a], [b] FROM [table] " followed by `tail`, which begins with the lock hint.
StatementDefinition selectFrom(const QString& name, const QString& table, const Columns& columns,
                               const QString& tail, const Columns& parameters = {}, int fetchSize = 1);
/// "INSERT INTO [table] ([a], [b]) VALUES (?, ?)"
StatementDefinition insertInto(const QString& name, const QString& table, const Columns& columns);
/// "UPDATE [table] SET [a]=?, [b]=?  WHERE [k] = ?". Those of `columns` that are in the key are not set.
/// The parameters are the columns set, then the key.
StatementDefinition updateOf(const QString& name, const QString& table, const Columns& columns,
                             const Columns& key);
/// "DELETE FROM [table]  WHERE [k] = ? AND [l] = ?"
StatementDefinition deleteFrom(const QString& name, const QString& table, const Columns& key);

} // namespace vardel
