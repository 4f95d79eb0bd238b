#pragma once

#include "platform/values/value.h"

// Type letters: C text, N number, D date, T date and time, L logical, O object, U undefined.

namespace vardel {

char xtype(const Value& value);
bool xisNull(const Value& value);

/// The value as the type of that letter. Texts, dates and moments convert among themselves, and texts and
/// numbers do, a number being rounded to a whole one. A text that cannot be read, and any other pair, gives
/// the empty value of the wanted type; null when that type has none.
Value xcast(const Value& value, char type);

/// The smaller of two values. Raises an Error when their types differ.
Value xmin(const Value& first, const Value& second);

} // namespace vardel
