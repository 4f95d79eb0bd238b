#pragma once

#include "platform/values/value.h"

#include <QStringList>

namespace vardel {

/// Rounded to 4 decimals, halves away from zero.
Decimal xround(const Decimal& amount);
/// Cut to 2 decimals, towards zero.
Decimal xtrunc(const Decimal& amount);

/// The number without blanks or trailing decimal zeros; asterisks when it does not fit `width`.
QString strx(const Decimal& number, int width, int decimals = 0);

/// The trimmed text, cut to `length`. Above a length of 5, a text that was cut ends in "...".
QString truncx(const QString& text, int length);

/// The value as the user reads it, filled on the left to `length`; a longer one keeps its beginning.
QString xPadL(const Value& value, int length, QChar fill = u' ');

/// Breaks the text at blanks into lines of at most `width` characters, and gives their number.
/// They replace the first elements of `lines`, which grows as needed and never shrinks.
/// Raises an Error when the width is below 1.
int applyWordWrap(const QString& text, int width, QStringList& lines);

} // namespace vardel
