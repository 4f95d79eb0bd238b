#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// The part of the session's settings that differs from one screen or procedure to the next.
/// The rest (date order, century rule, 24-hour clock) never changes and lives in dates.h.
struct SessionSettings {
    QChar decimalSeparator;
    QChar thousandsSeparator;

    friend bool operator==(const SessionSettings&, const SessionSettings&) = default;
};

inline constexpr SessionSettings decimalPoint{u'.', u','};
inline constexpr SessionSettings decimalComma{u',', u'.'};

/// The settings in force. Whoever assigns them leaves them in force for its caller too.
SessionSettings& sessionSettings();

/// `number` right-aligned in `width` characters with the session's decimal separator. Decimals are given
/// up, rounding, to make it fit; a number whose whole part does not fit gives asterisks.
QString numberText(const Decimal& number, int width, int decimals = 0);

} // namespace vardel
