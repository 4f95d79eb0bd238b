#pragma once

#include "platform/office/workbook/cell_style.h"
#include "platform/values/value.h"

namespace vardel {

/// What a filter or field button takes of its cell.
inline constexpr double buttonWidth = 2.5;

/// The column width, in digits, that shows the value whole. It errs on the wide side, since the fonts of
/// the program that will open the workbook are not known.
double cellWidth(const Value& value, const CellStyle& style = {});

} // namespace vardel
