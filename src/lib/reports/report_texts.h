#pragma once

#include "lib/reports/report_definition.h"
#include "platform/office/workbook/worksheet.h"

namespace vardel {

/// Writes the report's header, title, table name, comment and cell comment at the top of a worksheet, and
/// gives the first row that is free below them.
int writeReportTexts(Worksheet& sheet, const ReportDefinition& report, int column = 1,
                     const QString& tableName = {});

} // namespace vardel
