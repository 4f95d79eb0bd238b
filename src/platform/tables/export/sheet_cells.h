#pragma once

#include "platform/tables/export/extract.h"

#include <functional>

namespace vardel {

/// How much a worksheet file can hold.
struct SheetLimits {
    const char* formatName;
    /// The row of field names included.
    int rows;
    int textLength;
};

/// Rows and columns count from 0.
using CellWriter = std::function<void(quint16 row, quint16 column, const Value& value)>;

/// Raises an Error when the extract has too many rows or fields for the format.
void checkFits(const Extract& extract, const SheetLimits& limits);

/// Hands over, row by row, the cells that are not blank: the field names, then the records.
/// Raises an Error at a text that is too long.
void forEachCell(const Extract& extract, const SheetLimits& limits, const CellWriter& write);

/// The width, in characters, of a column.
int sheetColumnWidth(const Extract& extract, int column);

} // namespace vardel
