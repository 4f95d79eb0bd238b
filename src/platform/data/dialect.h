#pragma once

#include "platform/data/db_status.h"

#include <QString>

#include <optional>

namespace vardel {

namespace odbc {
struct Failure;
}

/// The statements of a cursor of the engine's own, with "%1" for its name. "%2" stands for the read in
/// `declare`, and for the rows to bring at a time in `fetch`.
struct CursorStatements {
    const char* declare;
    const char* fetch;
    const char* close;
    /// The read itself, of at most "%2" rows: one that ends within them needs no cursor. Null where the
    /// read cannot be so bounded.
    QString (*firstRows)(const QString& read, int rows) = nullptr;
};

/// All that differs between the database engines. Statements are written for SQL Server.
struct Dialect {
    /// The dialect of the engine that calls itself `dbmsName`; SQL Server's when it is no other.
    static const Dialect& of(const QString& dbmsName);

    /// The engine's text for a statement.
    QString (*translate)(const QString& text);
    /// The status for a failure; nothing when it is fatal.
    std::optional<DbStatus> (*statusOf)(const odbc::Failure& failure);
    /// Sent once connected. It makes a call give up on a locked row after "%1" milliseconds. Null where the
    /// data source sets that.
    const char* sessionSetUp = nullptr;
    /// Where even a read would tie a transaction to an old state of the data: the statement that begins
    /// one at the first write. Null where the driver's own transactions serve.
    const char* beginWriting = nullptr;
    /// What is stored for the character 0, which a scrambled password can hold.
    char16_t storedNul = u'\0';
    /// The pattern of a `like` is sent with each run of "%" as one "%", at its own length: it matches the
    /// same, and the engine's case-blind match copies and folds the whole pattern for every row it checks.
    bool shortPatterns = false;
    /// The driver has no wide calls and takes its narrow texts as UTF-8.
    bool narrowCalls = false;
    bool fastForwardCursors = false;
    /// The rows that the driver brings from the server at a time, whatever a statement asks: fetched from
    /// it in blocks of that size, they cost no more round trips and fewer calls. 0 where the driver asks
    /// the server for the statement's own fetch size.
    int driverBlock = 0;
    /// Where the driver would hold the whole result of a read with update locks: a cursor that brings it
    /// in pieces instead.
    const CursorStatements* lockingCursor = nullptr;
};

} // namespace vardel
