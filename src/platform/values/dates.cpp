/*
 * Writes dates and times as day/month/year text and reads them back. The parsers tell unreadable
 * text, which gives nullopt, from a blank date, which gives the null value. parseDateTime cuts the
 * time off the end and leaves the rest to parseDate.
 */
#include "platform/values/dates.h"

#include <QRegularExpression>

namespace vardel {
namespace {

constexpr int rolloverYear = 40;

} // namespace

int fullYear(int twoDigits)
{
    // 39 gives 2039 and 40 gives 1940.
    return twoDigits + (twoDigits < rolloverYear ? 2000 : 1900);
}

QString dateText(QDate date, YearDigits digits)
{
    const bool four = digits == YearDigits::Four;
    if (!date.isValid())
        return four ? "  /  /    " : "  /  /  ";
    return QString::asprintf("%02d/%02d/%0*d", date.day(), date.month(), four ? 4 : 2,
                             four ? date.year() : date.year() % 100);
}

QString dateTimeText(const QDateTime& moment, YearDigits digits)
{
    const QString time = moment.date().isValid() ? moment.time().toString("HH:mm:ss") : "  :  :  ";
    return dateText(moment.date(), digits) + u' ' + time;
}

std::optional<QDate> parseDate(QStringView text)
{
    static const QRegularExpression empty{"^[-/. ]*$"};
    static const QRegularExpression parts{R"(^ *([0-9]{1,2})[-/. ]+([0-9]{1,2})[-/. ]+([0-9]{1,4}) *$)"};
    const QString subject = text.toString();
    if (empty.match(subject).hasMatch())
        return QDate{};
    const auto match = parts.match(subject);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(3).toInt();
    // Only a year of one or two digits gets a century: "15" becomes 2015, while "015" stays the
    // year 15.
    const QDate date{match.capturedLength(3) <= 2 ? fullYear(year) : year, match.captured(2).toInt(),
                     match.captured(1).toInt()};
    return date.isValid() ? std::optional{date} : std::nullopt;
}

std::optional<QDateTime> parseDateTime(QStringView text)
{
    static const QRegularExpression timeAtEnd{R"( ([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))? *$|:  :  $)"};
    const auto match = timeAtEnd.match(text.toString());
    // A blank time, as dateTimeText writes it, is cut off as well, so that the date before it can
    // be read.
    const auto date = parseDate(match.hasMatch() ? text.left(match.capturedStart()) : text);
    // Groups that matched nothing read as 0, so "08:30" gives 08:30:00 and a date alone gives
    // midnight.
    const QTime time{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt()};
    if (!date || !time.isValid())
        return std::nullopt;
    // A time after a blank date is dropped.
    return date->isValid() ? QDateTime{*date, time} : QDateTime{};
}

} // namespace vardel
