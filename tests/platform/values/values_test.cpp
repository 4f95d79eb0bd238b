#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/reading_order.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <random>

namespace vardel {
namespace {

TEST(Decimal, AgreesWithIntegerArithmetic)
{
    std::mt19937 random{1};
    std::uniform_int_distribution<long long> cents{-2'000'000, 2'000'000};
    for (int round = 0; round < 2000; ++round) {
        const long long a = cents(random);
        const long long b = cents(random) / (1 + round % 1000);
        const Decimal x = Decimal{a}.shifted(-2);
        const Decimal y = Decimal{b}.shifted(-2);
        ASSERT_EQ((x + y).shifted(2).toInteger(), a + b);
        ASSERT_EQ((x - y).shifted(2).toInteger(), a - b);
        ASSERT_EQ((x * y).shifted(4).toInteger(), a * b);
        ASSERT_EQ(x < y, a < b);
        if (b != 0) {
            ASSERT_EQ(x.dividedBy(y, 12).toInteger(), a / b);
        }
    }
    EXPECT_THROW(Decimal{1}.dividedBy(0, 2), Error);
}

TEST(Decimal, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ((2.00005_dec).rounded(4), 2.0001_dec);
    EXPECT_EQ((-2.00005_dec).rounded(4), -2.0001_dec);
    EXPECT_EQ((99.995_dec).toString(2, u','), "100,00");
    EXPECT_EQ((-0.004_dec).toString(2), "0.00");
    EXPECT_EQ((-12.349_dec).truncated(2), -12.34_dec);
    EXPECT_EQ(Decimal{2}.dividedBy(3, 3), 0.667_dec);
}

TEST(Decimal, ReadsOnlyPlainNumbers)
{
    const QString serial = "123456789012345678901234567890123456789012345678.05";
    EXPECT_EQ(Decimal::parse(serial)->toString(), serial);
    EXPECT_EQ(Decimal::parse(u" -.50 "), -0.5_dec);
    for (const char16_t* bad : {u"", u"-", u".", u"1e3", u"1,5", u"1.2.3", u"1 2"})
        EXPECT_EQ(Decimal::parse(bad), std::nullopt);
    EXPECT_EQ(Decimal::leading(u"12,5kg", u','), 12.5_dec);
    EXPECT_EQ(Decimal::fromDouble(0.1), 0.1_dec);
}

TEST(NumberText, GivesUpDecimalsBeforeItGivesAsterisks)
{
    EXPECT_EQ(numberText(12.5_dec, 7, 2), "  12.50");
    EXPECT_EQ(numberText(123.46_dec, 5, 2), "123.5");
    EXPECT_EQ(numberText(120, 2), "**");
}

TEST(Text, EveryByteSurvivesTheCodePage)
{
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    EXPECT_EQ(toWindowsLatin1(fromWindowsLatin1(bytes)), bytes);
    EXPECT_EQ(toWindowsLatin1(u"€ñŸж"), "\x80\xF1\x9F?");
    EXPECT_EQ(upperCase("añoßµÿ"), "AÑOßµŸ");
}

TEST(Text, MatchesPatternsAsAWhole)
{
    EXPECT_TRUE(matchesPattern(u"abcabd", u"%ab_"));
    EXPECT_TRUE(matchesPattern(u"", u"%%"));
    EXPECT_TRUE(matchesPattern(u"a%b", u"a%"));
    EXPECT_FALSE(matchesPattern(u"abc", u"ab"));
    EXPECT_FALSE(matchesPattern(u"abc", u"A%"));
    EXPECT_TRUE(matchesPattern(u"xaxb c", u"%a_b%%"));
    EXPECT_FALSE(matchesPattern(u"xaxc", u"%a_b%"));
}

TEST(Dates, TwoDigitYearsRollOverAtForty)
{
    EXPECT_EQ(parseDate(u"31/12/39"), QDate(2039, 12, 31));
    EXPECT_EQ(parseDate(u"1/1/40"), QDate(1940, 1, 1));
    EXPECT_EQ(parseDate(u"01/01/1753"), QDate(1753, 1, 1));
    EXPECT_EQ(parseDate(dateText({})), QDate{});
    EXPECT_EQ(parseDate(u"29/02/23"), std::nullopt);
    const QDateTime moment{{2015, 3, 5}, {8, 30, 5}};
    EXPECT_EQ(parseDateTime(dateTimeText(moment)), moment);
    EXPECT_EQ(parseDateTime(dateTimeText({})), QDateTime{});
}

TEST(Value, SortsPaddedTextsAndEmptyDatesSoundly)
{
    EXPECT_TRUE(std::is_eq(compareValues("ANA", "ANA   ")));
    EXPECT_TRUE(std::is_lt(compareValues(9, 10.5_dec)));
    EXPECT_TRUE(std::is_lt(compareValues(QDate{}, QDate(1753, 1, 1))));
    EXPECT_THROW(Value{1}.text(), Error);
    EXPECT_EQ((Row{{"UsuaCod", 7}})["USUACOD"], 7);
}

TEST(ReadingOrder, GoesAsASpanishReaderLooksForANameAndIgnoresTrailingBlanks)
{
    // Each group in the order in which a reader expects it.
    const std::vector<std::vector<QString>> groups = {
        {"ABAD", "ÁLVAREZ", "ÉBOLI", "ÍÑIGUEZ", "OJEDA", "ÚBEDA", "ZAPATA"},
        {"AVILA", "ÁVILA", "AVILÉS", "ÁVILES"},
        {"NÚNEZ", "NÚÑEZ", "NUÑO", "NUO", "ÑANDÚ", "OCAMPO"},
        {"MARÍA", "MARTÍN", "MARTINA"},
        {"álamo", "Alba", "ALBA", "albañil", "alcalde"},
        {"ANA", "ANA MARÍA", "ANABEL"},
        {"", "-", "1A", "2", "Ç", "CAMPOS", "ÇAMPOS", "CAMPOSA"},
        {"STRAUB", "STRAUSS", "STRAUß", "STRAUT"},
    };
    for (const std::vector<QString>& group : groups) {
        for (std::size_t at = 1; at < group.size(); ++at)
            EXPECT_LT(readingKey(group[at - 1]), readingKey(group[at]))
                << (group[at - 1] + " < " + group[at]).toStdString();
    }
    EXPECT_EQ(readingKey(u"ANA   "), readingKey(u"ANA"));
    EXPECT_NE(readingKey(u" ANA"), readingKey(u"ANA"));
}

} // namespace
} // namespace vardel
