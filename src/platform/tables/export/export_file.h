#pragma once

#include "platform/tables/export/extract.h"

namespace vardel {

/// Writes a file of the type XLS, XL5, WK1, WKS, DBF, TXT, TXB, DAT or RTF, at a path in its Windows form.
/// Any other type, more than the type can hold, and a failed write raise an Error and leave an existing file
/// of that name as it was.
void exportFile(const Extract& extract, const QString& type, const QString& path);

} // namespace vardel
