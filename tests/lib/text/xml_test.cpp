#include "lib/text/xml_cleaning.h"
#include "lib/text/xml_scanning.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(XmlScanning, GettokenCutsOutAnElement)
{
    const char* mixed = "<a>1</a><a k>2</a><a>3</a><a k>4</a><a>5</a>";
    const struct {
        const char* text;
        int n;
        const char* element;
    } cases[] = {
        {"<r><a>5</a></r>", 1, "<a>5</a>"},
        {"<r><a>5</a></r>", 2, ""},
        {"<r><a>5</a></r>", 0, ""},
        {"<ab>1</ab><p:a>2</p:a><A>3</A><a/><a\n>4</a>", 1, ""},
        {"<a><a>x</a></a><a>y</a>", 1, "<a><a>x</a></a>"},
        {"<a><a>x</a></a><a>y</a>", 2, "<a>x</a>"},
        {"<a><a>x</a><a>y</a></a><a>z</a>", 1, "<a><a>x</a><a>y</a></a>"},
        {"<a k>never closed", 1, "<a "},
        {"<a><a>x</a>cut short", 1, "<a><a>x</a>"},
        // The two forms of opening are counted apart.
        {mixed, 1, "<a k>2</a>"},
        {mixed, 2, "<a k>4</a>"},
        {mixed, 3, "<a>5</a>"},
        {mixed, 4, ""},
        {"<a k><a>x</a></a>", 1, "<a k><a>x</a>"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(gettoken(each.text, "a", each.n), each.element) << each.text << ' ' << each.n;
}

TEST(XmlScanning, GetValueTakesTheContent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"<x>1</x>", "1"},
        {"<x></x>", ""},
        {"<a><b>1</b></a>", "<b>1</b>"},
        {"<a k='1'>v</a>", "k='1'>v"},
        {"<a>\xF1&amp;\r\n</a>", "\xF1&amp;\r\n"},
        {"text</a>", ""},
        {"<a</a>", ""},
        {"<a>1</a", ""},
    };
    for (const auto& [element, content] : cases)
        EXPECT_EQ(getValue(element), content) << element;
}

TEST(XmlScanning, GetEnvTokenPassesOverElementsOnEitherSideOfTheKey)
{
    const QByteArray inner = "<e 3><e 4></e><k>key</k><e 5><e 6></e></e></e>";
    const QByteArray outer = "<e 1><e 2></e>" + inner + "<e 7></e></e>";
    const QByteArray text = "<e 0></e>" + outer + "<e 8>key</e>";
    EXPECT_EQ(getEnvToken(text, "<k>key", "e", 1), inner);
    EXPECT_EQ(getEnvToken(text, "key", "e", 2), outer);
    EXPECT_EQ(getEnvToken(text, "key", "e", 3), "");
    EXPECT_EQ(getEnvToken(text, "key", "e", 0), "");
    EXPECT_EQ(getEnvToken(text, "absent", "e", 1), "");
    EXPECT_EQ(getEnvToken("<e>key</e>", "key", "e", 1), "");
    EXPECT_EQ(getEnvToken("<e 1>key", "key", "e", 1), "");
}

TEST(XmlScanning, GetDepthCountsTheMoreFrequentOpening)
{
    EXPECT_EQ(getDepth("<b></b>", "a"), 1);
    EXPECT_EQ(getDepth("<a><a k></a></a>", "a"), 2);
    EXPECT_EQ(getDepth("<a></a><a></a><a k></a>", "a"), 3);
}

TEST(XmlScanning, CutsAroundAKey)
{
    const QByteArray text = "<r><i n><v>key</v></i><i><v>key</v></i></r>";
    EXPECT_EQ(getOutToken(text, "key", 1), "<v>key</v>");
    EXPECT_EQ(getOutToken(text, "key", 2), "<i n><v>key</v></i>");
    EXPECT_EQ(getOutToken(text, "key", 5), text);
    EXPECT_EQ(getOutToken(text, "key", 6), "");
    EXPECT_EQ(getOutToken(text, "absent", 1), "");
    EXPECT_EQ(getOutToken("key<v></v>", "key", 1), "");

    EXPECT_EQ(getNextToken(text, "key", 1, "i"), "<i n><v>key</v></i>");
    EXPECT_EQ(getNextToken(text, "key", 2, "i"), "<i><v>key</v></i>");
    EXPECT_EQ(getNextToken(text, "key", 3, "i"), "");
    EXPECT_EQ(getNextToken(text, "key", 1, "x"), "");
}

TEST(XmlScanning, GetInTokenTakesAQuotedValue)
{
    EXPECT_EQ(getInToken(R"(<a Id="x7" b="2">)", "Id="), "x7");
    EXPECT_EQ(getInToken(R"(<a Id=  " x ">)", "Id="), " x ");
    EXPECT_EQ(getInToken(R"(<a Id="x7">)", "Id"), "=\"x7");
    EXPECT_EQ(getInToken(R"(<a Id="x7>)", "Id="), "");
    EXPECT_EQ(getInToken(R"(<a b="2">)", "Id="), "");
}

TEST(XmlCleaning, XCleanNSTouchesOnlyTheTagsOfOneName)
{
    EXPECT_EQ(xCleanNS("<n:a><n:b>1</n:b><m:b k>2</m:b></n:a>", "b"), "<n:a><b>1</b><m:b k>2</b></n:a>");
    EXPECT_EQ(xCleanNS("x:b> <t>see:b></t>", "b"), "x:b> <t>see:b></t>");
}

TEST(XmlCleaning, XCleanPrefixesRemovesEachDeclarationWhole)
{
    EXPECT_EQ(xCleanPrefixes(
                  R"(<n:a xmlns:n="u?a=b" xmlns="d" xmlns:nn = 'v"' n:k="1"><nn:b>n:t</nn:b><o:c/></n:a>)"),
              R"(<a xmlns="d" n:k="1"><b>n:t</b><o:c/></a>)");
    EXPECT_EQ(xCleanPrefixes("<n:a> xmlns:n is text</n:a> xmlns:n=\"cut"),
              "<n:a> xmlns:n is text</n:a> xmlns:n=\"cut");
}

TEST(XmlCleaning, XCleanTagsGivesEachPieceOfDataOnce)
{
    EXPECT_EQ(xCleanTags("head<a>x</a><c>y z</c>tail"), "x y z ");
    EXPECT_EQ(xCleanTags("<a>\n<b>2 > 1</b></a>"), "\n 2 > 1 ");
}

} // namespace
} // namespace vardel
