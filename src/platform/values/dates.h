#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

// The empty date is the null QDate, and the empty date and time the null QDateTime.
// Dates are written day/month/year and times by the 24-hour clock throughout the system.

namespace vardel {

enum class YearDigits { Two, Four };

/// The year that two typed digits stand for: 1940 to 2039.
int fullYear(int twoDigits);

/// "05/03/15"; the empty date is "  /  /  ".
QString dateText(QDate date, YearDigits digits = YearDigits::Two);
/// "05/03/15 08:30:05".
QString dateTimeText(const QDateTime& moment, YearDigits digits = YearDigits::Two);

/// Reads day, month and year, parted by "/", "-", "." or blanks. A text without digits is the empty
/// date; an impossible date gives nothing.
std::optional<QDate> parseDate(QStringView text);
/// A date as parseDate reads it, then optionally hh:mm or hh:mm:ss.
std::optional<QDateTime> parseDateTime(QStringView text);

} // namespace vardel
