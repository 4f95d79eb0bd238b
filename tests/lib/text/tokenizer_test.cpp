#include "lib/text/string_tokenizer.h"
#include "lib/text/value_range.h"
#include "support/printers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vardel {
namespace {

QStringList allOf(StringTokenizer tokens)
{
    QStringList texts;
    while (hasMoreTokens(tokens)) {
        nextToken(tokens);
        texts << sToken(tokens);
    }
    return texts;
}

TEST(Tokenizer, EndsTokensAtSeparatorsAndControlCharacters)
{
    EXPECT_EQ(allOf(tokenizer("\t a b \tc,d\r\ne\t")), (QStringList{"a b ", "c,d", "e"}));
    EXPECT_EQ(allOf(tokenizer(R"("a",'b',","",'c","d,e")", ",")),
              (QStringList{"a", "b", "\"", "", "'c\"", "\"d", "e\""}));
    EXPECT_EQ(allOf(tokenizer(QString::fromLatin1("\0a\0b", 4))),
              QStringList{QString::fromLatin1("a\0b", 3)});

    StringTokenizer tokens{"1-5,, 8", ",-"};
    EXPECT_EQ(allOf(tokens), (QStringList{"1", "5", "8"}));
    tokens.returnSeparators();
    EXPECT_EQ(allOf(tokens), (QStringList{"1", "-", "5", ",", ",", "8"}));
}

TEST(Tokenizer, OnlyDigitsMakeANumber)
{
    StringTokenizer tokens{"7\t012\t12a3\t-5\t1.5\t12 \t'3',98765432109876543210\t ", ","};
    EXPECT_EQ(nextToken(tokens), 1);
    EXPECT_EQ(nToken(tokens), 0);

    tokens.parseNumbers();
    tokens.returnSeparators();
    const std::pair<int, Decimal> expected[] = {
        {2, 12}, {1, 12}, {1, 0}, {1, 1}, {1, 12}, {1, 0}, {1, 0}, {2, 98765432109876543210_dec},
        {-1, 0}, {-1, 0},
    };
    for (const auto& [kind, number] : expected) {
        EXPECT_EQ(nextToken(tokens), kind);
        EXPECT_EQ(nToken(tokens), number);
    }
}

TEST(Tokenizer, XtokenCountsOnlyTokensThatAreThere)
{
    EXPECT_EQ(xtoken("a,,b", ",", 2), "b");
    EXPECT_EQ(xtoken("a,,b", ",", 3), "");
    EXPECT_EQ(xtoken("a,,b", ",", 0), "");
}

TEST(ValueRange, ReadsListsAndRefusesMalformedOnes)
{
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"1-3, 5 ,7 - 8", true, "123578"},
        {"1,2,", true, "12"},
        {"1.5-3.5", true, "23"},
        {"5-1", true, ""},
        {"", true, ""},
        {"1-", false, ""},
        {"-5", false, ""},
        {"1,,2", false, ""},
        {"1-2-3", false, ""},
        {"1-,3", false, ""},
        {"1\n2", false, ""},
        {"1-2\n3", false, ""},
    };
    for (const auto& [text, valid, digits] : cases) {
        const zelvRange range = parseRange("code", 'N', text);
        QString held;
        for (int digit = 0; digit <= 9; ++digit)
            held += rangeElement(range, digit) ? QString::number(digit) : "";
        EXPECT_EQ(rangeValid(range), valid) << text;
        EXPECT_EQ(held, digits) << text;
    }
}

TEST(ValueRange, HoldsOnlyValuesOfItsType)
{
    const zelvRange everyNumber{" ", 'N', "-"};
    EXPECT_TRUE(everyNumber.isValid());
    EXPECT_TRUE(everyNumber.isElement(-40));
    EXPECT_FALSE(everyNumber.isElement("3"));

    const zelvRange texts{"code", 'C', "BB-D,XY"};
    for (const char* inside : {"BB", "C", "DZZ", "XYZ"})
        EXPECT_TRUE(texts.isElement(inside)) << inside;
    for (const char* outside : {"B", "BA", "E", "X"})
        EXPECT_FALSE(texts.isElement(outside)) << outside;

    const zelvRange dates{"code", 'D', "20/3/15-10/4/15"};
    EXPECT_TRUE(dates.isElement(QDate{2015, 4, 10}));
    EXPECT_FALSE(dates.isElement(QDate{2015, 4, 11}));
}

} // namespace
} // namespace vardel
