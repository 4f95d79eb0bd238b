#pragma once

#include "platform/host/files.h"
#include "platform/tables/local_table.h"

#include <chrono>

// Local tables in DBF files, with their texts in Windows Latin-1. Paths are in their Windows form; in those
// that are read or opened, a name without an extension stands for the name with ".dbf".
// A file that is missing, stays in use, is cut short or corrupt raises an Error, and so does a failed write.
//
// Only the DBF file itself is touched: a memo field reads as empty and refuses changes, and index files
// are neither read nor brought up to date.

namespace vardel {

/// How long a table that another program is using is waited for, while the window keeps repainting.
inline constexpr std::chrono::seconds usualPatience{10};
inline constexpr std::chrono::seconds noPatience{0};

bool dbfExists(const QString& path);

/// A copy in memory, with the deleted marks.
LocalTable readDbf(const QString& path, std::chrono::milliseconds patience = usualPatience);

/// Keeps the file open for as long as the table lives; every change goes to the file at once.
/// A file that may not be written opens all the same, and refuses the changes.
LocalTable openDbf(const QString& path, Sharing sharing);

/// Whether this program has that file open through openDbf.
bool dbfIsOpen(const QString& path);

/// Writes the records of table.order() as dbfBytes does; only `fields`, in that order, when any are given.
/// The file is written aside and renamed, so that a failure leaves an existing one as it was.
void writeDbf(const LocalTable& table, const QString& path, const std::vector<int>& fields = {});

} // namespace vardel
