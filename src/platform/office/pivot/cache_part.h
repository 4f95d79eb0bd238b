#pragma once

#include "platform/office/pivot/pivot_cache.h"

namespace vardel {

/// The cache's part of a workbook file. It holds no records: it is marked to be refreshed from its range as
/// the workbook opens.
QByteArray pivotCacheXml(const PivotCache& cache);

/// The built-in number format that shows the items of a field.
int itemFormatId(const PivotCache& cache, int field);

} // namespace vardel
