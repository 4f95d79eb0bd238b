#pragma once

#include "platform/tables/export/extract.h"

// Windows Latin-1, lines ended by CR LF, and values as Extract::text writes them.

namespace vardel {

/// One line for each record. A field is quoted only when it holds the separator, a quote or a line end.
QByteArray delimitedFile(const Extract& extract, char separator);
/// One line for each record, every field in a column of fixed width, numbers aligned to the right.
QByteArray fixedWidthFile(const Extract& extract);
/// A plain table under a row of field names.
QByteArray rtfFile(const Extract& extract);

} // namespace vardel
