#pragma once

#include "platform/values/value.h"

// The workbook `oleapp`, which its caller fills cell by cell. There is one for the whole program; xceldas
// and xshow raise an Error while there is none.

namespace vardel {

/// Starts an empty workbook, in place of any earlier one.
void xcreate();
/// Writes a cell; rows and columns count from 1. An empty date leaves the cell as it was.
void xceldas(int row, int column, const Value& value);
/// Opens the workbook, as it is now, in the desktop's spreadsheet program.
void xshow();
/// Discards the workbook. A copy that xshow has opened belongs to the user, and stays open.
void xquit();

} // namespace vardel
