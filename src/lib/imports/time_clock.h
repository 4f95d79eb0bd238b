#pragma once

#include <QDate>

// The local tables of the time clock. One that is missing, in use or corrupt raises an Error.

namespace vardel {

/// Refills `reloj` with the punches of those days, both included, from the clock's transfer file
/// \synel\comm\sintdata.trn on `drive`, and `xstr24` with all its lines. Does nothing without that file.
void xRImport(QDate from, QDate to, QChar drive);

/// Empties the table `vmes`: the local one, or in pass-through mode the database's.
void xzapvmes();

} // namespace vardel
