#pragma once

#include <QString>

// Paths are in their Windows form. A file in use (see holdFile) makes a copy or a renaming fail.

namespace vardel {

/// Copies a file, replacing the target. Gives 0 when it did, and 1, with the target as it was, when it
/// failed.
int copyfile(const QString& source, const QString& target);

/// Turns a file into its backup: the same name with the extension "bak", replacing an older one.
/// Gives 1 when it renamed the file, otherwise 0.
int xrename(const QString& path);

/// Opens a file with the desktop's program for its kind. Gives 1, or 0 when there is no such file.
int xShellOpen(const QString& path);

/// Hands a command line, unchanged, to the system's shell and waits for it to end.
void xrun(const QString& commandLine);

} // namespace vardel
