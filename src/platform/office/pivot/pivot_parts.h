#pragma once

namespace vardel {

class Workbook;
class XlsxPackage;

/// Adds the workbook's pivot tables, and the cache that they share, to the package of its sheets.
void addPivotParts(const Workbook& workbook, XlsxPackage& package);

} // namespace vardel
