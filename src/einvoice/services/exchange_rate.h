#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// The central bank's rate of currency 2225 on a date (as "2024-03-15"). 0 when the answer holds none,
/// and -1, after a note, when the bank's host is not set.
Decimal xgetCot(const QString& date, const QString& taxNumber);

} // namespace vardel
