#pragma once

#include <QString>

// Both read the table's file in table-file mode. In pass-through mode they read a copy through the
// connection, and raise an Error unless the name is a plain one: letters, digits and "_".

namespace vardel {

/// Lets the user edit the table; a file gets each change at once. Raises an Error when it cannot be read.
void xbrowse(const QString& tableName);

/// Edits a format as format_editor.h describes, with the items of that table in the order of their codes.
/// A missing file raises an Error; a failed query shows a message.
void xEditFmt(const QString& formatName, const QString& itemTable);

} // namespace vardel
