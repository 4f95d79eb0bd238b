#pragma once

#include "lib/arrays/array.h"

#include <QFileInfo>

namespace vardel {

/// A file's name, size in bytes, and date and time ("hh:mm:ss") of its last change.
std::vector<Value> directoryEntry(const QFileInfo& file);

/// Writes the entries of the matching files into `listing` from row 1, by name, and gives their number.
/// The file's own name may hold "*" and "?", and matches in any case. Folders and hidden files are left out.
int xadir(const QString& pattern, array& listing);

} // namespace vardel
