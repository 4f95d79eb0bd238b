#pragma once

#include <QString>

// The local table `xtabind` names, in `idxprog`, the program that rebuilds the indexes of each table
// `tabname`. Both hooks run the program of the first row whose name begins with `table`: from the working
// directory, with the one argument "false", and waiting for it.
//
// They do nothing in pass-through mode, without an `xtabind`, or without such a row. An `xtabind` that
// cannot be read, or a program that is not there, raises an Error.

namespace vardel {

/// The hook to call after a bulk change.
void xPaIndex(const QString& table);

/// The hook to call before a table is used: shows the wait window, and leaves a table alone that is open.
void xIndex(const QString& table);

} // namespace vardel
