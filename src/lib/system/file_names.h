#pragma once

#include <QString>

// The parts of a path, whether its folders are parted by backslashes or by slashes.

namespace vardel {

/// The drive and the folders, with the mark that ends them; empty for a bare name.
QString folderPart(const QString& path);
/// The file's own name, with its extension.
QString ownName(const QString& path);
/// The path up to the last point of the file's own name. A point in a folder's name does not count.
QString withoutExtension(const QString& path);

} // namespace vardel
