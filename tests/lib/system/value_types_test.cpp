/*
 * Checks xcast, which converts a value to the type named by a letter and gives that type's empty
 * value where it cannot, and xmin, which refuses to compare different types.
 */
#include "lib/system/value_types.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(ValueTypes, XcastConvertsOrGivesTheEmptyValue)
{
    const QDate day{2015, 3, 5};
    const QDateTime moment{day, {18, 30, 5}};
    // Each case holds the value, the type letter and the result. A number becomes text without
    // decimals, so 12.75 gives "13"; a number is read from the start of a text up to the unit; and
    // 31 February gives an empty date.
    const std::tuple<Value, char, Value> cases[] = {
        {12.75_dec, 'N', 12.75_dec},
        {12.75_dec, 'C', "13"},
        {" 12.5 kg", 'N', 12.5_dec},
        {"abc", 'N', 0},
        {day, 'C', "05/03/15"},
        {"5/3/15", 'D', day},
        {"31/2/15", 'D', QDate{}},
        {day, 'T', QDateTime{day, {0, 0}}},
        {QDate{}, 'T', QDateTime{}},
        {moment, 'D', day},
        {moment, 'C', "05/03/15 18:30:05"},
        {"05/03/2015 18:30:05", 'T', moment},
        {true, 'D', QDate{}},
        {true, 'C', ""},
        {1, 'L', false},
        {day, 'X', {}},
    };
    for (const auto& [value, type, converted] : cases)
        EXPECT_EQ(xcast(value, type), converted) << testing::PrintToString(value) << " as " << type;
}

TEST(ValueTypes, XminComparesWithinOneType)
{
    EXPECT_EQ(xmin(10, 9), 9);
    // Texts compare character by character, so "10" comes before "9".
    EXPECT_EQ(xmin("10", "9"), "10");
    EXPECT_THROW(xmin(1, "1"), Error);
}

} // namespace
} // namespace vardel
