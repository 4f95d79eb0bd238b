/*
 * Runs the imports of clock punches and of hours against files in a sandbox. Punches go from a
 * text file through the staging table xstr24 into reloj, whose old rows they replace; hours come
 * from a text file or a DBF table into an array, with a count and an error code. Each failure test
 * also checks that what was there before is still there.
 */
#include "lib/imports/hours.h"
#include "lib/imports/time_clock.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/table_holding.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using test::writeFile;

constexpr auto transferFile = R"(e:\synel\comm\sintdata.trn)";
const QDate firstDay{2024, 3, 15};
const QDate lastDay{2024, 3, 16};

class Imports : public testing::Test {
protected:
    // The fields stand in an order of their own, with one that the import does not know, so values
    // must be placed by field name. The row with "v" stands for the old punches. Fewer employee
    // digits make a number such as 123 too wide for the table.
    static void createClockTables(int employeeDigits = 4)
    {
        LocalTable clock{{{"otro", 'C', 1},
                          {"xrelauto", 'N', 4},
                          {"xreldia", 'D'},
                          {"xreltecla", 'C', 1},
                          {"xrelhora", 'N', 5, 2},
                          {"xrelpers", 'N', employeeDigits}}};
        clock.append({"v"});
        writeDbf(clock, "RELOJ.DBF");
        writeDbf(LocalTable{{{"string24", 'C', 24}}}, "xstr24.dbf");
    }

    // Needs an import that has set count: the initial -1 would end the range before it begins.
    PlainArray rowsInUse() const { return {hours.cells().begin(), hours.cells().begin() + count}; }

    test::Sandbox sandbox;
    test::RecordedMessages user;
    array hours;
    // Neither -1 is a result of an import, so a test can tell whether the outputs were written.
    int count = -1;
    int error = -1;
};

TEST_F(Imports, ThePunchesOfThePeriodReplaceTheOldOnes)
{
    createClockTables();
    // A line is read by position: after d0001 come the day as 150324, the key A, the time 0830,
    // the employee 0123 and 0456 for xrelauto. The 14th and the 17th lie outside the period, 31
    // February is no date, and the line of the 16th ends early, which leaves xrelauto at 0.
    writeFile(transferFile, "d0001140324A235900010000\r\n"
                            "d0001150324A083001230456 and more\r\n"
                            "d0001310224A083000020000\r\n"
                            "\r\n"
                            "d0001160324B17050007\n"
                            "d0001170324A000000030000\r\n\x1A");
    xRImport(firstDay, lastDay, u'E');

    const LocalTable clock = readDbf("reloj");
    ASSERT_EQ(clock.recordCount(), 2);
    EXPECT_EQ(clock.record(0), (TableRecord{" ", 456, firstDay, "A", 8.30_dec, 123}));
    EXPECT_EQ(clock.record(1), (TableRecord{" ", 0, lastDay, "B", 17.05_dec, 7}));
    const LocalTable staging = readDbf("xstr24");
    // Staging keeps all six lines, even the blank one, each cut to the 24 characters of its field;
    // the closing \x1A is not a line.
    ASSERT_EQ(staging.recordCount(), 6);
    EXPECT_EQ(staging.value(1, 0), "d0001150324A083001230456");

    // An empty start lets the 14th in as well. The result is 3 and not 5 because the two earlier
    // punches are replaced.
    xRImport({}, lastDay, u'E');
    EXPECT_EQ(readDbf("reloj").recordCount(), 3) << "a line without a date is in no period";
}

TEST_F(Imports, TheOldPunchesStayWhenTheImportCannotBeDone)
{
    createClockTables(2);
    // There is no transfer file yet: the import returns without an error and must not empty the
    // table.
    xRImport(firstDay, lastDay, u'E');

    // Employee 12 fits into two digits, so only the table being open elsewhere can make this
    // import fail.
    writeFile(transferFile, "d0001150324A083000120456\r\n");
    {
        const LocalTable heldElsewhere = openDbf("reloj", Sharing::Shared);
        EXPECT_THROW(xRImport(firstDay, lastDay, u'E'), Error);
    }
    // Employee 123 does not fit into two digits, and the failure must come before the old punches
    // are lost.
    writeFile(transferFile, "d0001150324A083001230456\r\n");
    EXPECT_THROW(xRImport(firstDay, lastDay, u'E'), Error);

    EXPECT_EQ(readDbf("reloj").value(0, "otro"), "v");
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(Imports, TheLocalVmesIsEmptied)
{
    writeDbf(test::tableHolding({"a"}, {{1}, {2}}), "vmes.dbf");
    xzapvmes();
    EXPECT_EQ(readDbf("vmes").recordCount(), 0);
}

TEST_F(Imports, HoursComeFromTheTextFileWithEitherDecimalMark)
{
    // Six characters of number, three of concept and nine of hours: the tenth digit of 000007.259
    // is cut off, which gives 7.25. Numbers 99 and 201 lie just outside 100 to 200, and the last
    // line, with nothing after its number, counts as concept 0 with 0 hours.
    writeFile(R"(a:\HLIQ.TXT)", "    99  1     1.00\r\n"
                                "000100004000007.259\r\n"
                                "   200 12    -8,50\r\n"
                                "   201  1     1.00\r\n"
                                "   150");
    xintrlj(firstDay, 100, 200, u'A', hours, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(
        rowsInUse(),
        (PlainArray{{firstDay, 100, 4, 7.25_dec}, {firstDay, 200, 12, -8.5_dec}, {firstDay, 150, 0, 0}}));
    EXPECT_EQ(hours.rows(), 500);
}

TEST_F(Imports, HoursComeFromTheTableByConcept)
{
    LocalTable table{{{"numero", 'C', 6}, {"fchdesde", 'D'}, {"h_4", 'N', 5, 2}, {"h_5", 'N', 5, 2}}};
    // Each column h_N gives a row of concept N when its hours are above zero, so the 0 and the -1
    // below yield none. " 200.9" is read as 200 and is still within the limit.
    table.append({"100", firstDay, 2.5_dec, 0});
    table.append({" 200.9", lastDay, 1, 3});
    table.append({"150", firstDay, -1, 4});
    table.append({"99", firstDay, 1, 1});
    table.append({"201", firstDay, 1, 1});
    table.append({"150", firstDay.addDays(-1), 1, 1});
    table.append({"150", lastDay.addDays(1), 1, 1});
    table.append({"160", lastDay, 1, 1});
    writeFile(R"(a:\tremby.dbf)", {});
    writeDbf(table, R"(a:\tremby.dbf)");
    // Records count from 0, so this deletes the one of number 160, which would otherwise be
    // imported.
    openDbf(R"(a:\tremby)", Sharing::Shared).setDeleted(7);

    xIntHRl(firstDay, lastDay, 100, 200, u'A', hours, count, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(
        rowsInUse(),
        (PlainArray{
            {firstDay, 100, 4, 2.5_dec}, {lastDay, 200, 4, 1}, {lastDay, 200, 5, 3}, {firstDay, 150, 5, 4}}));
}

TEST_F(Imports, AMissingOrCorruptHoursFileLeavesTheRows)
{
    hours.set(1, 1, "antes");
    xIntHRl(firstDay, lastDay, 1, 9, u'A', hours, count, error);
    // The error is reset to 0, so that the next 1 can only come from xintrlj.
    EXPECT_EQ(std::exchange(error, 0), 1);
    xintrlj(firstDay, 1, 9, u'A', hours, count, error);
    EXPECT_EQ(error, 1);
    // Exactly one box: the text import tells the user about the missing file, the table import
    // only sets its error code.
    ASSERT_EQ(user.boxTexts(), QStringList{R"(No existe el archivo A:\hliq.txt)"});
    EXPECT_EQ(user.boxes[0].title, "ZELV");

    // A file that exists but is no table raises an Error instead of setting the code, and leaves
    // rows and count as they were.
    writeFile(R"(a:\Tremby.dbf)", "no es una tabla");
    EXPECT_THROW(xIntHRl(firstDay, lastDay, 1, 9, u'A', hours, count, error), Error);
    EXPECT_EQ(hours.get(1), "antes");
    EXPECT_EQ(count, -1);
}

} // namespace
} // namespace vardel
