#include "lib/text/formatting.h"
#include "lib/text/number_picture.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(Formatting, RoundsAndCutsInDecimal)
{
    EXPECT_EQ(xround(2.00005_dec), 2.0001_dec);
    EXPECT_EQ(xround(-2.00005_dec), -2.0001_dec);
    EXPECT_EQ(xtrunc(0.29_dec), 0.29_dec);
    EXPECT_EQ(xtrunc(-12.349_dec), -12.34_dec);
}

TEST(Formatting, StrxDropsOnlyInsignificantZeros)
{
    const test::Sandbox sandbox;
    EXPECT_EQ(strx(12.5_dec, 10, 2), "12.5");
    EXPECT_EQ(strx(100, 10, 2), "100");
    EXPECT_EQ(strx(100, 3, 2), "100");
    EXPECT_EQ(strx(0, 10, 2), "0");
    EXPECT_EQ(strx(120, 2), "**");
    sessionSettings() = decimalComma;
    EXPECT_EQ(strx(-12.5_dec, 10, 2), "-12,5");
}

TEST(Formatting, XtransformFillsThePictureAndSwapsTheSeparators)
{
    const std::tuple<Decimal, const char*, const char*> cases[] = {
        {1234.5_dec, "9,999.99", "1.234,50"},
        {999.996_dec, "$ ##,###.##", "$  1.000,00"},
        {12, "99,999", "    12"},
        {-234, "99,999", "  -234"},
        {0.5_dec, "99.9%", " 0,5%"},
        {-0.5_dec, "9.99", "-,50"},
        {-0.004_dec, "99.99", " 0,00"},
        {12345, "9,999", "*****"},
        {-12, "99", "**"},
    };
    for (const auto& [number, picture, text] : cases)
        EXPECT_EQ(xtransform(number, picture), text);
}

TEST(Formatting, CutsAndFillsTexts)
{
    EXPECT_EQ(truncx(" abcdefghijk ", 10), "abcdefg...");
    EXPECT_EQ(truncx("abcdefghijk", 5), "abcde");
    EXPECT_EQ(truncx(" abcdefghij ", 10), "abcdefghij");
    EXPECT_EQ(truncx("abc", -1), "");
    EXPECT_EQ(xPadL(42, 5, u'0'), "00042");
    EXPECT_EQ(xPadL("abcdef", 3), "abc");
}

TEST(Formatting, WrapsAtBlanksAndLosesNoLetter)
{
    const std::tuple<const char*, int, QStringList> cases[] = {
        {"uno dos tres", 7, {"uno dos", "tres"}},
        {"  uno dos   tres ", 6, {"uno", "dos  ", "tres"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a bcdefg", 4, {"a", "bcde", "fg"}},
        {"   ", 4, {}},
    };
    for (const auto& [text, width, expected] : cases) {
        QStringList lines;
        EXPECT_EQ(applyWordWrap(text, width, lines), expected.size());
        EXPECT_EQ(lines, expected);
    }

    QStringList lines{"x", "y"};
    EXPECT_EQ(applyWordWrap("uno", 7, lines), 1);
    EXPECT_EQ(lines, (QStringList{"uno", "y"}));
    EXPECT_THROW(applyWordWrap("uno", 0, lines), Error);
}

} // namespace
} // namespace vardel
