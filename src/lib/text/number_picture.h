#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// The number laid into a picture, with "," and "." then swapped: "9,999.99" gives "1.234,50".
///
/// "9" and "#" are places for a digit or the minus sign, "." is the decimal point, a "," shows only after a
/// digit, and any other character stands for itself. A number that does not fit gives asterisks.
QString xtransform(const Decimal& number, const QString& picture);

} // namespace vardel
