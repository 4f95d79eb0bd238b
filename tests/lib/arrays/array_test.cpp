/*
 * Pins down how the growable arrays size, fill, search, sort and reshape themselves, through the
 * free x functions and the methods alike. Much depends on tope, the last row in use, which the
 * tests keep apart from rows(), the rows that exist. Where array and zelvarray differ, both are
 * run on the same data.
 */
#include "lib/arrays/array_functions.h"
#include "lib/arrays/zelvarray.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace vardel {
namespace {

// Copies the cells and then sets tope to the last row, so that searches and sorts that go by tope
// see them all.
array tableOf(const PlainArray& cells)
{
    array table;
    xcopy(table, cells);
    xatope(table, table.rows());
    return table;
}

TEST(Array, GrowsInStepsAndKeepsItsCells)
{
    array table = xarray(0, 2);
    xset(table, 1, 2, "kept");
    // Rows are added in steps of ten: row 12 takes 11 rows to 21, and row 45 takes 21 to 51.
    // Writing to row 3 afterwards shrinks neither the rows nor tope.
    for (const auto& [row, rows, used] : {std::tuple{11, 11, 11}, {12, 21, 12}, {45, 51, 45}, {3, 51, 45}}) {
        xset(table, row, 1, row);
        EXPECT_EQ(table.rows(), rows);
        EXPECT_EQ(table.tope, used);
    }
    EXPECT_EQ(xget(table, 1, 2), "kept");
    EXPECT_EQ(xget(table, 12), 12);
    // A cell that nobody wrote holds false, not an empty text.
    EXPECT_EQ(xget(table, 51, 2), false);

    // Row 52 is one past the end, so the copy itself has to make the array grow.
    xcprow(table, 1, 52);
    EXPECT_EQ(xget(table, 52, 2), "kept");
    // The value may be a cell that the growth moves.
    table.set(500, 1, table.get(1, 2));
    EXPECT_EQ(xget(table, 500), "kept");
}

TEST(Array, AssignFillsAsFarAsItReaches)
{
    array narrow{1, 3};
    // The fourth value has no column and is dropped without an error.
    xassign(narrow, 1, {1, 2, 3, 4});
    EXPECT_EQ(narrow.cells(), (PlainArray{{1, 2, 3}}));
    // A list shorter than the row clears the rest: the 2 and 3 of the previous assignment become
    // false.
    xassign(narrow, 1, {"a"});
    EXPECT_EQ(narrow.cells(), (PlainArray{{"a", false, false}}));

    // Twenty values go to twenty columns, yet neither class fills them all: array stops after
    // column 18 and zelvarray after 19, so column 20 keeps its text in both.
    const auto lastAssigned = [](GrowableArray&& wide) {
        wide.set(1, 20, "untouched");
        wide.assign(1, std::vector<Value>(20, 7));
        return std::vector{wide.get(1, 18), wide.get(1, 19), wide.get(1, 20)};
    };
    EXPECT_EQ(lastAssigned(array{1, 20}), (std::vector<Value>{7, false, "untouched"}));
    EXPECT_EQ(lastAssigned(zelvarray{1, 20}), (std::vector<Value>{7, 7, "untouched"}));
}

TEST(Array, AddsNumbersAndJoinsTexts)
{
    array table = tableOf({{0.1_dec, "a "}});
    // The cells are decimals, so 0.1 and 0.2 add up to exactly 0.3.
    xaddto(table, 1, 1, 0.2_dec);
    xaddto(table, 1, 2, "b");
    EXPECT_EQ(table.cells(), (PlainArray{{0.3_dec, "a b"}}));
}

TEST(Array, FindsWholeTextsWhileZelvarrayFindsBeginnings)
{
    const PlainArray cells{{"ABC", 1}, {"AB  ", 2}, {"Z", 3}};
    array exact = tableOf(cells);
    zelvarray loose;
    loose.copy(cells);
    // Row 3 stays in the array but out of use, which hides it from a search that is given no last
    // row.
    exact.tope = loose.tope = 2;

    // Trailing blanks do not count, so "AB" equals "AB  " in row 2, while zelvarray already stops
    // at "ABC" in row 1.
    EXPECT_EQ(xfind(exact, "AB"), 2);
    EXPECT_EQ(xfind(exact, "A"), 0);
    EXPECT_EQ(loose.find("AB"), 1);
    // The cell must begin with the text sought, not the other way round.
    EXPECT_EQ(loose.find("ABCD"), 0);
    EXPECT_EQ(xfind(exact, 3, 2), 0);
    // The fourth argument is the last row to search and may go beyond tope.
    EXPECT_EQ(xfind(exact, 3, 2, 3), 3);
    EXPECT_EQ(loose.find("AB", 0, 0), 0);
}

TEST(Array, SortsWholeRowsAndLeavesUnusedOnesLast)
{
    array table{4, 2};
    xassign(table, 1, {10, "x"});
    xassign(table, 2, {9, "y"});
    xassign(table, 3, {2, "x"});

    // A last row of 0 sorts nothing, so 10 stays on top.
    xsort(table, 1, 0);
    EXPECT_EQ(xget(table, 1), 10);
    // Only rows 1 and 2 take part; the 2 in row 3 stays where it is.
    xsort(table, 1, 2);
    EXPECT_EQ(table.cells(), (PlainArray{{9, "y"}, {10, "x"}, {2, "x"}, {false, false}}));
    // Numbers sort by value, 2 before 9 before 10, and the unused row goes last although it holds
    // false.
    xsort(table);
    EXPECT_EQ(table.cells(), (PlainArray{{2, "x"}, {9, "y"}, {10, "x"}, {false, false}}));
    xatope(table, 0);
    // With tope at 0, a last row of -1 still takes in the rows. The final 1 sorts downwards, "y"
    // before "x"; the two rows with "x" keep their order, 2 before 10.
    xsort(table, 2, -1, 1);
    EXPECT_EQ(table.cells(), (PlainArray{{9, "y"}, {2, "x"}, {10, "x"}, {false, false}}));
}

TEST(Array, ColumnsMoveAndClonesAreIndependent)
{
    array table = tableOf({{1, 2}, {3, 4}});
    xinscol(table, 1);
    // The table has three columns by now, so column 4 is one past the last and the new one is
    // appended.
    xinscol(table, 4);
    table.checksize(3);
    EXPECT_EQ(table.cells()[1], (std::vector<Value>{false, 3, 4, false}));
    xdelcol(table, 2);
    EXPECT_EQ(table.cells()[1], (std::vector<Value>{false, 4, false}));

    array twin = xclone(table);
    EXPECT_EQ(twin.cells(), table.cells());
    // The clone takes the cells but not tope, which a caller has to set again before relying on
    // it.
    EXPECT_EQ(twin.tope, 0);
    xset(twin, 2, 2, "changed");
    EXPECT_EQ(xget(table, 2, 2), 4);
}

TEST(Array, MisuseRaisesAnErrorAndChangesNothing)
{
    array table = tableOf({{"a"}, {"b"}});
    // Some of these would have to grow the array first, such as writing to row 30 in a column that
    // does not exist: the refusal must come before the growth.
    const std::function<void()> misuses[] = {
        [&] { table.get(0); },
        [&] { table.get(3); },
        [&] { table.get(1, 2); },
        [&] { table.set(0, 1, 1); },
        [&] { table.set(30, 2, 1); },
        [&] { table.set(INT_MAX, 1, 1); },
        [&] { table.assign(-1, {}); },
        [&] { table.addto(1, 1, 5); },
        [&] { table.addto(30, 1, 5); },
        [&] { table.cprow(3, 1); },
        [&] { table.cprow(1, 0); },
        [&] { table.find(5); },
        [&] { table.find("z", 1, 3); },
        [&] { table.sort(2); },
        [&] { table.sort(1, 3); },
        [&] { table.inscol(3); },
        [&] { table.delcol(1); },
        [&] { table.copy({}); },
        [&] {
            // Rows of unequal length do not make a table.
            table.copy({{1, 2}, {3}});
        },
        [] { xarray(-1, 1); },
    };
    // All cases share one table, so each must leave it whole for the next.
    for (const auto& misuse : misuses) {
        // The trace shows the index of the misuse that failed.
        SCOPED_TRACE(&misuse - misuses);
        EXPECT_THROW(misuse(), Error);
        EXPECT_EQ(table.cells(), (PlainArray{{"a"}, {"b"}}));
        EXPECT_EQ(table.tope, 2);
    }
}

TEST(Array, AnErrorReportsTheFirstTenRows)
{
    // Twelve rows are two more than the dump shows. The nested array must appear as "object", and
    // cells never written as F.
    array table{12, 2};
    table.assign(1, {"a", std::make_shared<zelvarray>()});
    QString expected = "El índice está fuera de los límites de la matriz.\n\nArray dimensions: 12 x 2\n"
                       "Array parameters: fila = 13 columna = 2\n\nArray dump:\n01: a; object; \n";
    for (int row = 2; row <= 10; ++row)
        expected += QString::asprintf("%02d: F; F; \n", row);
    try {
        table.get(13, 2);
        FAIL();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), expected);
    }
}

} // namespace
} // namespace vardel
