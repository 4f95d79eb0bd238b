/*
 * Resolves the format code and sends the work cursor to a workbook, a printer, a window or a file.
 */
#include "lib/reports/report_export.h"

#include "lib/reports/report_workbook.h"
#include "lib/reports/work_cursor.h"
#include "lib/widgets/browse_window.h"
#include "platform/office/printing/listing.h"
#include "platform/office/printing/printer_dialog.h"
#include "platform/tables/export/export_file.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

constexpr auto reportName = "Reporte";

void print(const Extract& extract)
{
    // Without a chosen printer the export ends quietly, with no Error.
    if (const auto printer = choosePrinter(reportName))
        printListing(extract, *printer);
}

} // namespace

void xexport(const QString& fileName, const QString& format, const QString& fieldList)
{
    const QString code = isBlank(format) ? "XL5" : upperCase(trimBlanks(format));
    // Settled before the extract is made, since toExcel reads the work cursor itself and takes no
    // field list.
    if (code == "MSE")
        return toExcel(trimBlanks(fileName));

    // Printer, window and file share this extract, so `fieldList` holds for all three.
    const Extract extract{workCursor(), fieldList};
    if (code == "PRN")
        print(extract);
    else if (code == "SCR")
        browseReadOnly(extract.toTable(), reportName);
    else
        exportFile(extract, code, trimBlanks(fileName));
}

} // namespace vardel
