#pragma once

namespace vardel {

/// How a data call ended. Every other failure ends the program through the fatal abort.
enum class DbStatus {
    Done = 0,
    Duplicate = 1,
    /// No row, no more rows, or an UPDATE or DELETE that touched none.
    NoRow = 101,
    /// Another connection holds the row. Comes back only with the lock action off.
    Locked = 103,
    /// The table does not exist; the user has been shown the database's text.
    MissingObject = 105,
};

/// On: wait, silently and without limit, for a row that another connection holds. Off: answer Locked.
enum class LockAction { Off, On };

} // namespace vardel
