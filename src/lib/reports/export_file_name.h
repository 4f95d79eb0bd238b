#pragma once

#include <QString>

namespace vardel {

/// Lets the user choose a file, new or existing, and gives its full path; empty when the user cancels.
/// `typeList` reads "description:EXT;description:EXT"; an empty one offers the export formats.
QString xgetFile(const QString& typeList = {});

/// The name trimmed and in capitals, with the extension added unless it already ends in it.
QString xgetFullName(const QString& fileName, const QString& extension);

} // namespace vardel
