/*
 * Writes byte strings to files and reads them back without any conversion, and decodes
 * little-endian numbers from the start of a byte string.
 */
#include "lib/system/file_strings.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(FileStrings, BytesGoInAndOutUnchanged)
{
    const test::Sandbox sandbox;
    // The length is given because the bytes include a zero, which would otherwise end the text.
    const QByteArray bytes{"\xEF\xBB\xBF\xF1\r\n\0\x1A\n.", 10};
    test::writeFile(R"(C:\Datos\a.xml)", "an older and longer content");

    // The path matches in any case, and nothing of the longer old content may remain.
    EXPECT_EQ(WriteFileFromString(R"(c:\datos\A.XML)", bytes), 10);
    EXPECT_EQ(test::readFile(R"(C:\Datos\a.xml)"), bytes);
    EXPECT_EQ(ReadStringfromFile(R"(C:\Datos\a.xml)"), bytes);
    EXPECT_EQ(WriteFileFromString(R"(C:\Datos\a.xml)", {}), 0);
    EXPECT_EQ(test::readFile(R"(C:\Datos\a.xml)"), "");

    // The result is the number of bytes written, so a failure and an empty text both give 0.
    EXPECT_EQ(WriteFileFromString(R"(C:\missing\a.xml)", bytes), 0);
    EXPECT_EQ(ReadStringfromFile(R"(C:\missing\a.xml)"), "");
}

TEST(FileStrings, ReadsUnsignedLittleEndianNumbers)
{
    EXPECT_EQ(buf2dword("\xC4\xFF\xFF\xFF"), (1LL << 32) - 60);
    // Missing bytes count as zero, and bytes beyond the width are ignored, as in the next line,
    // where 01 80 gives 0x8001.
    EXPECT_EQ(buf2dword("\xB4"), 180U);
    EXPECT_EQ(buf2word("\x01\x80\x07"), 0x8001);
}

} // namespace
} // namespace vardel
