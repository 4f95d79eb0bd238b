#pragma once

#include <QString>

namespace vardel {

class Workbook;

/// Writes the workbook, all but its pivot tables, to a file of this machine. Raises an Error when it cannot.
void writeXlsxSheets(const Workbook& workbook, const QString& file);

} // namespace vardel
