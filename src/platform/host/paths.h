#pragma once

#include <QString>

namespace vardel {

/// Where a path in its Windows form lies on this machine. Call it at the moment a file is touched.
///
/// Backslashes become slashes. "C:\x" lies under the drives root as "c/x", and "\\server\share" as
/// "unc/server/share"; "\x" is on the drive of the working directory when that lies under the drives root,
/// otherwise on C; "c:\windows\temp" is the private temporary folder. Every name that exists is found
/// whatever its case; the others keep their spelling. A path of this machine passes through the same way.
QString hostPath(const QString& path);

/// A path as the user knows it, to name it in a message: every name that exists spelt as it is on the disk,
/// the rest as given.
QString shownPath(const QString& path);

/// Whether a file (not a folder) exists at a path in its Windows form.
bool fileExists(const QString& path);

/// A temporary folder that only this user can enter; made when it is missing.
QString privateTempFolder();

} // namespace vardel
