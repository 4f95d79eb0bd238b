#pragma once

#include "platform/tables/export/extract.h"

// Each file holds a row of field names and then one row for each record. Both raise an Error when the format
// cannot hold it all.

namespace vardel {

/// An Excel 2.x worksheet (BIFF2).
QByteArray excel2File(const Extract& extract);
/// An Excel 5.0 workbook of one worksheet (BIFF5, in a compound file).
QByteArray excel5File(const Extract& extract);

} // namespace vardel
