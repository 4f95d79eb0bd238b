/*
 * Checks the fixed and locale-dependent texts made from dates, and the difference of two dates in
 * years, months and days. Empty dates run through most of the tests, because each function has its
 * own answer to them.
 */
#include "lib/dates/date_difference.h"
#include "lib/dates/date_texts.h"
#include "support/printers.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(DateTexts, TheIsoStampCarriesTheStandardOffsetInWholeHours)
{
    // Madrid is at +02:00 in July, but the stamp carries its standard +01:00. Offsets go down to
    // the whole hour, -03:30 to -04:00, and zero is written with a minus.
    const std::pair<QTimeZone, QString> cases[] = {
        {QTimeZone{-3 * 3600}, "-03:00"},       {QTimeZone{3600}, "+01:00"},
        {QTimeZone{-210 * 60}, "-04:00"},       {QTimeZone::utc(), "-00:00"},
        {QTimeZone{"Europe/Madrid"}, "+01:00"},
    };
    for (const auto& [zone, offset] : cases) {
        const QDateTime inSummer{{2024, 7, 15}, {8, 30, 5}, zone};
        EXPECT_EQ(Iso_DateString([&] { return inSummer; }), "2024-07-15T08:30:05" + offset);
    }
}

TEST(DateTexts, FixedForms)
{
    EXPECT_EQ(xdtoc({2015, 3, 5}, 1), "20150305");
    EXPECT_EQ(xdtoc({2015, 3, 5}), "05/03/15");
    // An empty date keeps the width of eight characters.
    EXPECT_EQ(xdtoc({}, 1), "        ");
    EXPECT_EQ(xttoc({{2024, 3, 15}, {18, 30, 5}}), "240315183005");
    EXPECT_EQ(dtosx({2015, 3, 5}), "2015-03-05");
    // Years below 1000 are padded with a blank, not a zero.
    EXPECT_EQ(dtosx({999, 3, 5}), " 999-03-05");
    EXPECT_EQ(dtosx({}), "   0-00-00");
}

TEST(DateTexts, TtocxFollowsTheLocaleAndDropsTheSeconds)
{
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    const auto restore = qScopeGuard([previous = QLocale{}] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale{"de_DE"});
    EXPECT_EQ(ttocx({{2024, 3, 15}, {18, 30, 59}}), "15.03.24 18:30");
    EXPECT_EQ(ttocx({}), "");
}

TEST(DateDifference, CountsYearsMonthsAndDays)
{
    // Whole months are counted first, then the days left: from 25 May 2020, 1 year and 11 months
    // reach 25 April 2022, and 25 days more the 20th of May. From 31 January a month ends on 28
    // February, one day before 1 March. Reversed or empty periods give zeros.
    const struct {
        QDate start;
        QDate end;
        std::tuple<int, int, int> parts;
    } cases[] = {
        {{2020, 3, 10}, {2022, 5, 20}, {2, 2, 10}},  {{2020, 7, 10}, {2022, 5, 20}, {1, 10, 10}},
        {{2020, 5, 25}, {2022, 5, 20}, {1, 11, 25}}, {{2020, 12, 25}, {2021, 1, 5}, {0, 0, 11}},
        {{2023, 1, 31}, {2023, 3, 1}, {0, 1, 1}},    {{2020, 2, 29}, {2021, 2, 28}, {0, 11, 30}},
        {{2022, 5, 21}, {2022, 5, 20}, {0, 0, 0}},   {{}, {2022, 5, 20}, {0, 0, 0}},
    };
    for (const auto& [start, end, parts] : cases)
        EXPECT_EQ(std::tuple(xdifanios(start, end), xdifmeses(start, end), xdifdias(start, end)), parts);

    int untouched = 7;
    // Unlike the three functions above, which return 0 for a reversed period, this one leaves its
    // outputs alone.
    xaammdd({2022, 5, 21}, {2022, 5, 20}, untouched, untouched, untouched);
    EXPECT_EQ(untouched, 7);
}

} // namespace
} // namespace vardel
