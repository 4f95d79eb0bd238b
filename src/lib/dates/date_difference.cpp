#include "lib/dates/date_difference.h"

namespace vardel {
namespace {

struct Difference {
    int years = 0;
    int months = 0;
    int days = 0;
};

Difference difference(QDate start, QDate end)
{
    Difference parts;
    xaammdd(start, end, parts.years, parts.months, parts.days);
    return parts;
}

} // namespace

void xaammdd(QDate start, QDate end, int& years, int& months, int& days)
{
    if (!start.isValid() || !end.isValid() || start > end)
        return;
    const int borrowed = start.day() > end.day() ? 1 : 0;
    const int wholeMonths = (end.year() - start.year()) * 12 + end.month() - start.month() - borrowed;
    years = wholeMonths / 12;
    months = wholeMonths % 12;
    // In a month that lacks the start's day, the anniversary is its last day.
    days = static_cast<int>(start.addMonths(wholeMonths).daysTo(end));
}

int xdifanios(QDate start, QDate end)
{
    return difference(start, end).years;
}

int xdifmeses(QDate start, QDate end)
{
    return difference(start, end).months;
}

int xdifdias(QDate start, QDate end)
{
    return difference(start, end).days;
}

} // namespace vardel
