#pragma once

#include "platform/values/decimal.h"

// An amount in Spanish words, as on a cheque: "un mil doscientos treinta y cuatro con 56/100."
//
// The amount is rounded to cents first. The text is empty below 0, from 10^15, and between 0 and 1.
// Documents already printed fix the wording: no accents, "un mil", a comma after the millions.

namespace vardel {

/// In lower case.
QString xLetra(const Decimal& amount);
/// In lower case, with the accents of "millón" and "billón". Always true.
bool xLetter(const Decimal& amount, QString& words);
/// In capitals, but for "y" and "con". Always true.
bool xUpperLetter(const Decimal& amount, QString& words);

} // namespace vardel
