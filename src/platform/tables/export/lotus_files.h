#pragma once

#include "platform/tables/export/extract.h"

// Each file holds a row of field names and then one row for each record. Both raise an Error when the format
// cannot hold it all.

namespace vardel {

/// A worksheet of Lotus 1-2-3 revision 1-A.
QByteArray wksFile(const Extract& extract);
/// A worksheet of Lotus 1-2-3 revision 2.x.
QByteArray wk1File(const Extract& extract);

} // namespace vardel
