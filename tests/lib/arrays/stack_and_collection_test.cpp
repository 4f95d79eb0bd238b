/*
 * Follows the capacity of stack and collection across their steps of ten, and the rules by which a
 * collection finds a key.
 */
#include "lib/arrays/collection.h"
#include "lib/arrays/stack.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(Stack, GrowsAndShrinksWithoutLosingValues)
{
    stack values;
    for (int value = 1; value <= 11; ++value)
        xpush(values, value);
    EXPECT_EQ(values.capacidad(), 20);
    // The first pop leaves ten values, so the capacity falls from 20 back to 10 at once and stays
    // there.
    for (int value = 11; value >= 1; --value) {
        EXPECT_FALSE(xIsEmpty(values));
        EXPECT_EQ(xpop(values), value);
        EXPECT_EQ(values.capacidad(), 10);
    }
    EXPECT_THROW(values.pop(), Error);

    for (int value = 1; value <= 25; ++value)
        values.push(value);
    // empty() discards the values and isempty() asks whether there are any.
    values.empty();
    EXPECT_TRUE(values.isempty());
    EXPECT_EQ(values.capacidad(), 10);
}

TEST(Collection, FindsTheFirstKeyThatBeginsWithTheText)
{
    collection pairs;
    for (int value = 1; value <= 11; ++value)
        pairs.add(value < 10 ? "xyz" : "abc", value * 10);
    EXPECT_EQ(pairs.capacidad(), 20);
    // "abc" is first the key of the tenth pair, whose value is 100.
    EXPECT_EQ(pairs.item(pairs.find("ab")), 100);
    EXPECT_EQ(pairs.item(11), 110);
    // Every key begins with an empty text, so the first pair is found.
    EXPECT_EQ(pairs.find(""), 1);
    EXPECT_EQ(pairs.find("abcd"), 0);
    EXPECT_THROW(pairs.find(1), Error);
    EXPECT_THROW(pairs.item(0), Error);
    EXPECT_THROW(pairs.item(12), Error);

    pairs.empty();
    pairs.add(12, "twelve");
    // Number keys must match whole: 1 does not find 12.
    EXPECT_EQ(pairs.find(1), 0);
    EXPECT_EQ(pairs.find(12), 1);
    EXPECT_EQ(pairs.capacidad(), 10);
}

} // namespace
} // namespace vardel
