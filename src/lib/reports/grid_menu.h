#pragma once

#include <QString>

namespace vardel {

/// The shortcut menu of every grid's column headers: print, export to a file, or open as a workbook.
void gridmenu();

/// Exports the rows that the active form's first grid has loaded. An empty format asks for a file and
/// a format first.
void xSubfile(QString format = {});

} // namespace vardel
