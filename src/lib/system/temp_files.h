#pragma once

#include <QString>

namespace vardel {

/// The first of "c:\windows\temp\", "c:\" and ".\" that can be used.
QString getTempDir();

/// Deletes this program's temporary files, but for those that any running program holds open.
void cleanTempFiles();

/// A free name like "c:\windows\temp\vardel-temp-001.xls"; empty when all 100 are held open.
/// It calls cleanTempFiles first, so an earlier temporary file outlives the call only while it is open.
QString getTempFile(const QString& extension);

} // namespace vardel
