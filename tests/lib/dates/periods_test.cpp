/*
 * Covers the arithmetic of periods: what two of them share, how one breaks into weeks, and how
 * many days of a base period a series of others covers. A period is a pair of dates, both
 * included, and an empty date leaves that end open. Nearly all dates come from march(), so that
 * the expected values can be read as plain day numbers.
 */
#include "lib/dates/days_in_period.h"
#include "lib/dates/periods.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Period = std::pair<QDate, QDate>;
const QDate none;

/// Days beyond 1 to 31 run into February and April.
QDate march(int day)
{
    // march(32) is 1 April, and march(-3) is 25 February, since march(0) is the last day of that
    // month.
    return QDate{2015, 3, 1}.addDays(day - 1);
}

TEST(Periods, IntersectInEitherOrder)
{
    // Periods that touch share one day. Two that are both open at the start share an open start,
    // but two that are both open at the end share nothing, even though 3 March onwards lies in
    // both.
    const std::tuple<Period, Period, Period> cases[] = {
        {{march(1), march(31)}, {march(15), none}, {march(15), march(31)}},
        {{march(1), march(15)}, {march(15), march(20)}, {march(15), march(15)}},
        {{march(1), march(10)}, {march(15), march(20)}, {}},
        {{none, none}, {march(3), march(9)}, {march(3), march(9)}},
        {{none, march(5)}, {none, march(9)}, {none, march(5)}},
        {{march(1), none}, {march(3), none}, {}},
    };
    const auto shared = [](const Period& one, const Period& other) {
        // The outputs start at a date that no case expects, so an output left unset is noticed.
        Period result{march(99), march(99)};
        periodoEnPeriodo(one.first, one.second, other.first, other.second, result.first, result.second);
        return result;
    };
    for (const auto& [one, other, expected] : cases) {
        EXPECT_EQ(shared(one, other), expected);
        EXPECT_EQ(shared(other, one), expected);
    }
}

TEST(Periods, WeeksBreakAtTheFirstWeekDayAndAtTheEndOfAMonth)
{
    array weeks;
    int count = 0;
    const auto weeksOf = [&](QDate from, QDate to, int firstWeekDay) {
        semanasPeriodo(from, to, firstWeekDay, weeks, count);
        EXPECT_EQ(weeks.tope, count);
        // The array is reused from call to call, so only its first count rows are compared.
        return PlainArray(weeks.cells().begin(), weeks.cells().begin() + count);
    };
    // The 30th is a Monday.
    EXPECT_EQ(weeksOf(march(30), march(39), 2),
              (PlainArray{{march(30), march(31)}, {march(32), march(36)}, {march(37), march(39)}}));
    // Week days count from 1 for Sunday to 7 for Saturday, and 0 acts like 1: 1 March 2015 is a
    // Sunday, so the week runs to the 7th. Anything above 7 is refused.
    EXPECT_EQ(weeksOf(march(1), march(8), 0), (PlainArray{{march(1), march(7)}, {march(8), march(8)}}));
    EXPECT_EQ(weeksOf(march(1), march(8), 7), (PlainArray{{march(1), march(6)}, {march(7), march(8)}}));
    // The year touches 53 weeks from Monday to Sunday. Eleven months begin inside it, and each
    // splits a week except June, which begins on a Monday: 53 + 10 = 63.
    EXPECT_EQ(weeksOf({2015, 1, 1}, {2015, 12, 31}, 2).size(), 63U);
    EXPECT_EQ(weeksOf(march(2), march(1), 2), PlainArray{});
    EXPECT_EQ(weeksOf(none, march(1), 2), PlainArray{});
    EXPECT_THROW(weeksOf(march(1), march(8), 8), Error);
}

TEST(DaysInPeriod, CountsEachDayOnceOrSumsThePeriods)
{
    DiasEnPeriodo counting = diasEnPeriodo(march(1), march(31));
    DiasEnPeriodo summing = diasEnPeriodo(march(1), march(31), true);
    // Each row gives the running totals after its period. 8 to 15 March adds only the 11th to the
    // 15th when days count once, 6 + 5 = 11, but all eight when summing, 6 + 8 = 14. Days outside
    // the base are cut off, a reversed period adds nothing, and one open at both ends covers the
    // whole base: 46 + 31 = 77.
    const std::tuple<QDate, QDate, int, int> additions[] = {
        {march(5), march(10), 6, 6},    {march(8), march(15), 11, 14}, {march(9), march(12), 11, 18},
        {march(20), march(20), 12, 19}, {march(-3), march(3), 15, 22}, {march(32), march(40), 15, 22},
        {march(18), march(17), 15, 22}, {march(2), march(25), 25, 46}, {none, none, 31, 77},
    };
    for (const auto& [from, to, once, summed] : additions) {
        agregarPeriodo(counting, from, to);
        agregarPeriodo(summing, from, to);
        EXPECT_EQ(diasPeriodo(counting), once);
        EXPECT_EQ(diasPeriodo(summing), summed);
    }
    EXPECT_EQ(counting.topep(), 6) << "only the periods that brought new days";
    EXPECT_EQ(counting.periodos().get(4, 1), march(1)) << "kept as clipped";
}

TEST(DaysInPeriod, APeriodThatStaysOpenCountsNothing)
{
    // A base with an open end cuts nothing off: 1 to 10 March counts ten days although the first
    // base ends on the 5th. An added period that is itself open has no end to borrow from such a
    // base, so it counts 0.
    const std::tuple<Period, Period, int> cases[] = {
        {{none, march(5)}, {march(1), march(10)}, 10},
        {{march(1), none}, {march(32), march(41)}, 10},
        {{none, none}, {none, march(10)}, 0},
        {{march(1), none}, {march(5), none}, 0},
    };
    for (const auto& [base, added, days] : cases) {
        DiasEnPeriodo counter{base.first, base.second};
        counter.addPeriodo(added.first, added.second);
        EXPECT_EQ(counter.getDias(), days);
    }
}

} // namespace
} // namespace vardel
