#pragma once

#include "platform/tables/local_table.h"

namespace vardel {

/// Edits the file `formatName` + ".fmt" and returns when the user closes it. F4 picks one of the items and
/// types its placeholder; an item has its code in the first field and its printed length in the fourth.
/// Raises an Error when the file is missing or the table has no such fields.
void xEditFmt(const QString& formatName, const LocalTable& items);

} // namespace vardel
