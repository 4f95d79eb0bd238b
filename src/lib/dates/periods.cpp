#include "lib/dates/periods.h"

#include "platform/values/error.h"

#include <algorithm>

namespace vardel {

void periodoEnPeriodo(QDate from1, QDate to1, QDate from2, QDate to2, QDate& from, QDate& to)
{
    // The empty date compares as earlier than any other, which suits a start but not an end.
    from = std::max(from1, from2);
    to = to1.isValid() && to2.isValid() ? std::min(to1, to2) : std::max(to1, to2);
    if (from > to)
        from = to = QDate{};
}

void semanasPeriodo(QDate from, QDate to, int firstWeekDay, array& weeks, int& count)
{
    if (firstWeekDay < 0 || firstWeekDay > 7)
        throw Error("El primer día de la semana debe estar entre 0 y 7.");
    // Qt counts from Monday, so its number for a week's last day is two below ours for the first.
    const int lastWeekDay = std::max(firstWeekDay, 1) - 2;

    weeks = array{10, 2};
    count = 0;
    for (QDate start = from; start.isValid() && start <= to;) {
        const int toEndOfWeek = (lastWeekDay - start.dayOfWeek() + 14) % 7;
        const int toEndOfMonth = start.daysInMonth() - start.day();
        const QDate end = std::min(start.addDays(std::min(toEndOfWeek, toEndOfMonth)), to);
        weeks.assign(++count, {start, end});
        start = end.addDays(1);
    }
}

} // namespace vardel
