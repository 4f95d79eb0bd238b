#include "lib/dates/date_texts.h"

#include "platform/values/dates.h"

#include <QLocale>
#include <QTimeZone>

#include <cstdlib>

namespace vardel {

QString Iso_DateString(const Clock& clock)
{
    constexpr int secondsPerHour = 3600;
    const QDateTime now = clock();
    const int ahead = now.timeZone().standardTimeOffset(now);
    const int hours = (std::abs(ahead) + secondsPerHour / 2) / secondsPerHour;
    return now.toString("yyyy-MM-ddTHH:mm:ss") + QString::asprintf("%c%02d:00", ahead > 0 ? '+' : '-', hours);
}

QString xdtoc(QDate date, int flag)
{
    return flag == 1 ? date.toString("yyyyMMdd").leftJustified(8) : dateText(date);
}

QString xttoc(const QDateTime& moment)
{
    return moment.toString("yyMMddHHmmss").leftJustified(12);
}

QString dtosx(QDate date)
{
    return QString::asprintf("%4d-%02d-%02d", date.year(), date.month(), date.day());
}

QString ttocx(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return QLocale{}.toString(moment.date(), QLocale::ShortFormat) + moment.toString(" HH:mm");
}

} // namespace vardel
