#pragma once

#include "platform/tables/local_table.h"

// A local table in a window that the user may move, resize and zoom. Each returns when it is closed.

namespace vardel {

void browseReadOnly(const LocalTable& table, const QString& title);

/// Each cell goes to the table as the user leaves it. Esc drops the cell being typed.
void browseAndEdit(LocalTable& table, const QString& title);

/// The number of the record chosen with Enter or a double click; nothing after Esc.
std::optional<int> pickRecord(const LocalTable& table, const QString& title);

} // namespace vardel
