#pragma once

#include "platform/office/pivot/pivot_styles.h"

namespace vardel {

/// The table's part of a workbook file. The formats that it refers to are entered in `styles`.
QByteArray pivotTableXml(const PivotTable& table, int topRow, int cacheId, PivotStyles& styles);

} // namespace vardel
