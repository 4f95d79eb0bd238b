#pragma once

#include "platform/values/value.h"

// What all spreadsheet formats have in common.

namespace vardel {

/// The value as a cell can hold it: null for an empty text or date, and a text for a date that lies before
/// the spreadsheets' calendar.
Value spreadsheetValue(Value value);

bool isDate(const Value& value);

/// The number that stands in a cell for a number, a logical value, or a date with or without its time.
double spreadsheetNumber(const Value& value);

/// The number format for a type of date; empty for the other types.
QString spreadsheetDateFormat(ValueType type);

} // namespace vardel
