#pragma once

#include "lib/arrays/array.h"

// Payroll hours from other programs' files. Both imports give `hours` anew, one row an entry (date, employee,
// concept, hours), with the number of rows in `count` and 0 in `error`. When the file is missing, `error` is
// 1; one that cannot be read raises an Error. In either case `hours` and `count` stay as they were.
// Ranges include both ends.

namespace vardel {

/// From the text file \hliq.txt on `drive`; every row gets `date`. Tells the user when the file is missing.
void xintrlj(QDate date, int fromEmployee, int toEmployee, QChar drive, array& hours, int& count, int& error);

/// From the table Tremby.dbf on `drive`: a row for each of the concepts 4 and 5 that has hours.
void xIntHRl(QDate from, QDate to, int fromEmployee, int toEmployee, QChar drive, array& hours, int& count,
             int& error);

} // namespace vardel
