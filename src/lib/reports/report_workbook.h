#pragma once

#include <QString>

namespace vardel {

class Workbook;

/// Opens the work cursor, laid out by the report definition and with its pivot tables, as a new workbook in
/// the desktop's spreadsheet program. A sheet name that such programs refuse leaves the default one.
void toExcel(const QString& sheetName = {});

/// The part of toExcel that fills a new workbook.
void toExcelOld(Workbook& workbook, const QString& sheetName);

/// Hands the workbook to the desktop's spreadsheet program, or tells the user that there is none.
void showWorkbook(const Workbook& workbook);

} // namespace vardel
