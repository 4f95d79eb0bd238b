#pragma once

#include "lib/arrays/array.h"

// A period includes both its dates. An empty start lies before every date, and an empty end is open.

namespace vardel {

/// The days that two periods share; two empty dates when they do not meet, and also when neither has an end.
void periodoEnPeriodo(QDate from1, QDate to1, QDate from2, QDate to2, QDate& from, QDate& to);

/// Divides a period into weeks that never cross the end of a month: one row of `weeks` each, with its first
/// and last day. A period that lacks a date has none.
/// `firstWeekDay` is 1 (or 0) for Sunday up to 7 for Saturday; any other raises an Error.
void semanasPeriodo(QDate from, QDate to, int firstWeekDay, array& weeks, int& count);

} // namespace vardel
