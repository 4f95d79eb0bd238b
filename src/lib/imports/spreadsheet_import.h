#pragma once

#include "platform/tables/local_table.h"

namespace vardel {

/// Makes a tab-separated file the work cursor (see tableFromSpreadsheetText), on its first record, and begins
/// a report with its columns. A missing file changes nothing. Always gives true: a file that cannot be read
/// or taken in raises an Error, and leaves the cursor as it was.
bool fromexcel(const QString& path);

/// Tab-separated text, whose cells may stand in double quotes, as a table. Row 1 names the fields
/// and row 2 decides whether each holds numbers, dates or texts. The first row without a value ends it.
/// Raises an Error when row 1 is empty or a number is too large for its field.
LocalTable tableFromSpreadsheetText(const QString& text);

} // namespace vardel
