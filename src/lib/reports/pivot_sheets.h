#pragma once

#include <memory>

namespace vardel {

class PivotCache;
class Workbook;

/// Builds every defined pivot table over the cache, under the report's texts, each on a new worksheet.
/// The worksheets stand in the order of the definitions, in front of the others.
void createPivotTables(Workbook& workbook, const std::shared_ptr<PivotCache>& cache);

} // namespace vardel
