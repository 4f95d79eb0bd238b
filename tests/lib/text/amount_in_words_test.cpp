#include "lib/text/amount_in_words.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(AmountInWords, WritesTheWholePartAndTheCents)
{
    const std::pair<Decimal, const char*> cases[] = {
        {0, "cero con  0/100."},
        {1.05_dec, "uno con  5/100."},
        {1.995_dec, "dos con  0/100."},
        {1, "uno con  0/100."},
        {21.5_dec, "veintiuno con 50/100."},
        {101, "ciento uno con  0/100."},
        {1234.56_dec, "un mil doscientos treinta y cuatro con 56/100."},
        {21'016, "veintiun mil dieciseis con  0/100."},
        {100'010, "cien mil diez con  0/100."},
        {111'720, "ciento once mil setecientos veinte con  0/100."},
        {1'000'000, "un millon, con  0/100."},
        {2'500'000, "dos millones, quinientos mil con  0/100."},
        {101'000'090, "ciento un millones, noventa con  0/100."},
        {2'001'000'000, "dos mil un millon, con  0/100."},
        {5'000'000'000, "cinco mil millones, con  0/100."},
        {1'000'000'000'000, "un billon, con  0/100."},
        {999000000000022.99_dec, "novecientos noventa y nueve billones, veintidos con 99/100."},
        {-1, ""},
        {999999999999999.995_dec, ""},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(xLetra(amount), words);
}

TEST(AmountInWords, TheVariantsDifferInAccentsAndCase)
{
    QString words;
    EXPECT_TRUE(xLetter(1'000'001'000'031, words));
    EXPECT_EQ(words, "un billón, un millón, treinta y uno con  0/100.");
    EXPECT_TRUE(xUpperLetter(1'000'001'000'031, words));
    EXPECT_EQ(words, "UN BILLON, UN MILLON, TREINTA y UNO con  0/100.");
}

TEST(AmountInWords, AFractionAloneHasNoWordsInAnyVariant)
{
    // Cents that round to 0 or up to a whole one must not make the amount look like 0 or 1.
    for (const Decimal& amount :
         {0.001_dec, 0.004_dec, 0.005_dec, 0.5_dec, 0.995_dec, 0.999_dec, -0.004_dec}) {
        QString upper = "unset";
        QString accented = "unset";
        EXPECT_EQ(xLetra(amount), "") << amount.toString().toStdString();
        EXPECT_TRUE(xUpperLetter(amount, upper));
        EXPECT_EQ(upper, "") << amount.toString().toStdString();
        EXPECT_TRUE(xLetter(amount, accented));
        EXPECT_EQ(accented, "") << amount.toString().toStdString();
    }
    QString upper;
    EXPECT_TRUE(xUpperLetter(0, upper));
    EXPECT_EQ(upper, "CERO con  0/100.");
    EXPECT_TRUE(xUpperLetter(1.004_dec, upper));
    EXPECT_EQ(upper, "UNO con  0/100.");
}

} // namespace
} // namespace vardel
