#pragma once

#include "platform/host/clock.h"

namespace vardel {

/// The local time as "2024-03-15T08:30:05-03:00". The offset is the zone's standard one, also in summer,
/// rounded to whole hours; UTC itself is "-00:00".
QString Iso_DateString(const Clock& clock = systemClock);

/// "20150305" with the flag 1 (eight blanks for the empty date); otherwise "05/03/15".
QString xdtoc(QDate date, int flag = 0);

/// "240315083005": two digits each for year, month, day, hour, minute and second.
QString xttoc(const QDateTime& moment);

/// "2015-03-05". The year is filled with blanks; the empty date is "   0-00-00".
QString dtosx(QDate date);

/// The short date of the system's locale, then hours and minutes.
QString ttocx(const QDateTime& moment);

} // namespace vardel
