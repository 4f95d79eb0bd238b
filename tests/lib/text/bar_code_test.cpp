#include "lib/text/bar_code.h"

#include <QString>

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(BarCode, TheCheckDigitIsWeightedFromTheRight)
{
    const std::pair<const char*, int> cases[] = {{"400638133393", 1}, {"9638507", 4}, {"111111111111", 6},
                                                 {"000000000000", 0}, {"", 0},        {"1x", 9}};
    for (const auto& [digits, check] : cases)
        EXPECT_EQ(xEAN13B(QString{digits}), check) << digits;
}

} // namespace
} // namespace vardel
