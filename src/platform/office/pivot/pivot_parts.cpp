/*
 * Writes the pivot tables of a workbook into a package that already holds its sheets, and links
 * the parts: the workbook to the cache, each sheet to its tables, each table to the cache. One
 * PivotStyles object gathers the formats while the tables are written.
 */
#include "platform/office/pivot/pivot_parts.h"

#include "platform/office/pivot/cache_part.h"
#include "platform/office/pivot/table_part.h"
#include "platform/office/workbook/workbook.h"
#include "platform/office/workbook/xlsx_package.h"

namespace vardel {
namespace {

// The workbook's entry and every table must carry the same number, since it ties a table to its
// cache.
constexpr int cacheId = 1;
constexpr auto workbookPart = "xl/workbook.xml";
constexpr auto cachePart = "xl/pivotCache/pivotCacheDefinition1.xml";

QString partOf(const Workbook& workbook, const Worksheet* sheet)
{
    const auto& sheets = workbook.sheets();
    // Found by address, not by content, so the pointer must be to an element of this workbook's
    // own list. The first sheet is sheet1.xml.
    const auto found =
        std::find_if(sheets.begin(), sheets.end(), [&](const Worksheet& one) { return &one == sheet; });
    return QString("xl/worksheets/sheet%1.xml").arg(found - sheets.begin() + 1);
}

} // namespace

void addPivotParts(const Workbook& workbook, XlsxPackage& package)
{
    PivotStyles styles;
    package.add(cachePart, "pivotCacheDefinition",
                pivotCacheXml(workbook.pivotTables().front().table.cache()));
    const QByteArray reference = package.relate(workbookPart, cachePart, "pivotCacheDefinition");
    appendToRoot(package.edit(workbookPart), "<pivotCaches><pivotCache cacheId=\"" +
                                                 QByteArray::number(cacheId) + "\" r:id=\"" + reference +
                                                 "\"/></pivotCaches>");

    int number = 0;
    for (const PlacedPivotTable& placed : workbook.pivotTables()) {
        const QString part = QString("xl/pivotTables/pivotTable%1.xml").arg(++number);
        package.add(part, "pivotTable", pivotTableXml(placed.table, placed.topRow, cacheId, styles));
        package.relate(partOf(workbook, placed.sheet), part, "pivotTable");
        package.relate(part, cachePart, "pivotCacheDefinition");
    }
    // Has to follow the loop: before it, the formats are not yet known.
    styles.addTo(package.edit("xl/styles.xml"));
}

} // namespace vardel
