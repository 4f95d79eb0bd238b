/*
 * Exercises the single work cursor that all the x functions share, from its definition to its
 * release. Columns are declared between xbegin and xend, records are added with xappe and filled
 * with xreplace, and xuse drops the cursor together with its report definition. Other tests fill
 * the cursor from an array or a table file, or open a table file as the cursor itself. Calls that
 * fail are followed by a look at the records, which must be as before.
 */
#include "lib/reports/work_cursor.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

class WorkCursor : public testing::Test {
protected:
    // The cursor outlives the test object, so it is closed here. This body runs before the sandbox
    // member is destroyed, while a table file in use still exists.
    ~WorkCursor() override { xuse(); }

    // The codes are entered as 2, 3, 1, which differs from their order by name (3, 1, 2) and from
    // falling codes (3, 2, 1), so a walk shows which order is in force.
    static void fill()
    {
        xbegin();
        xnewatt("codigo", 'N', 3);
        xnewatt("nombre", 'C', 6);
        xend();
        for (const auto& [code, name] : {std::pair{2, "Luz"}, {3, "Ana"}, {1, "Eva"}}) {
            xappe();
            xreplace("codigo", code);
            xreplace("NOMBRE", name);
        }
    }

    // Moves the shared record pointer and leaves it at the end, so a test must seek or go to the
    // top before it uses a current record.
    static std::vector<int> codes()
    {
        std::vector<int> found;
        for (xgoTop(); !xeof(); xskip())
            found.push_back(xvalue("codigo").integer());
        return found;
    }

    test::Sandbox sandbox;
};

TEST_F(WorkCursor, ColumnsGetTheirFormatsAndTotals)
{
    // The definition can be read before xend. A plain number gets no thousands separator and a
    // totalled one does; "P" averages, and the unknown letter "x" sums. The text column ignores
    // its decimals.
    xbegin(true, "pie");
    xnewatt("a", 'N', 8);
    xnewatt("b", 'N', 8, 0, "P");
    xnewatt("c", 'n', 8, 2, "x", true);
    xnewatt("d", 'C', 8, 2);

    const ReportDefinition& report = reportDefinition();
    EXPECT_EQ(report.totals, TotalsPosition::UnderData);
    QStringList formats;
    std::vector<TotalOperation> totals;
    for (const ReportColumn& column : report.columns) {
        formats << column.numberFormat;
        totals.push_back(column.total);
    }
    EXPECT_EQ(formats, (QStringList{"0", "#,##0", "#,##0.00", ""}));
    using enum TotalOperation;
    EXPECT_EQ(totals, (std::vector{None, Average, Sum, None}));
}

TEST_F(WorkCursor, ExistsOnlyBetweenXendAndXuse)
{
    EXPECT_THROW(xnewatt("a", 'C', 1), Error);
    EXPECT_THROW(xend(), Error);
    // A definition without columns ends without an error but makes no cursor.
    xbegin();
    xend();
    EXPECT_EQ(xSelect(), 0);
    EXPECT_THROW(xappe(), Error);

    fill();
    xtitle("Ventas");
    EXPECT_NE(xSelect(), 0);
    xuse();
    EXPECT_EQ(xSelect(), 0);
    EXPECT_EQ(reportDefinition().title, "");
    EXPECT_THROW(xtitle("Ventas"), Error);
}

TEST_F(WorkCursor, WalksAndSeeksInTheLatestOrder)
{
    fill();
    EXPECT_EQ(codes(), (std::vector{2, 3, 1}));
    xindexon("nombre");
    // The latest order wins, and the 1 makes it descending.
    xindexon("codigo", 1);
    EXPECT_EQ(codes(), (std::vector{3, 2, 1}));

    EXPECT_TRUE(xseek(1));
    EXPECT_EQ(xvalue("nombre"), "Eva   ");
    // A failed seek leaves no current record: reading gives the empty value, while writing and
    // skipping throw.
    EXPECT_FALSE(xseek(9));
    EXPECT_EQ(xvalue("codigo"), 0);
    EXPECT_THROW(xreplace("codigo", 9), Error);
    EXPECT_THROW(xskip(), Error);
}

TEST_F(WorkCursor, AddsFieldsAndAddsToThem)
{
    fill();
    // Adding a field keeps the records and the current one, which is still the last record from
    // fill, with code 1.
    xaddatt("importe", 'N', 8, 2, "S");
    xaddrepl("importe", 0.1_dec);
    xaddrepl("importe", 0.2_dec);
    // The text is joined after the trailing blanks are dropped: "Eva   " and "ns" give "Evans ".
    xaddrepl("nombre", "ns");
    EXPECT_THROW(xaddrepl("importe", "1"), Error);
    EXPECT_EQ(workCursor().record(2), (TableRecord{1, "Evans ", 0.3_dec}));
    EXPECT_EQ(reportDefinition().columns.size(), 3U);

    // Finds the first field whose name contains the text, whereas assertAtt below needs the whole
    // name.
    EXPECT_EQ(findAtt("o"), "CODIGO");
    EXPECT_EQ(findAtt("nom"), "NOMBRE");
    EXPECT_EQ(findAtt("zz"), "");
    EXPECT_TRUE(assertAtt("Importe", 'N'));
    EXPECT_TRUE(assertAtt("importe"));
    EXPECT_FALSE(assertAtt("importe", 'C'));
    EXPECT_FALSE(assertAtt("import"));
}

TEST_F(WorkCursor, AppendsEveryAllocatedRowOfAnArrayOrNone)
{
    fill();
    array rows{4, 3};
    // The cursor has two fields, so the third cell of the row is ignored.
    rows.assign(1, {7, "Sol", "sobra"});
    // 1000 does not fit a field of three digits. The whole append fails, and the 7 from the valid
    // first row does not stay behind, as the single 7 below shows.
    rows.assign(2, {1000});
    EXPECT_THROW(xAppendFrom(rows), Error);

    rows.set(2, 1, 8);
    xAppendFrom(rows);
    // Rows 3 and 4 of the array were never assigned, yet they become records with empty values.
    EXPECT_EQ(codes(), (std::vector{2, 3, 1, 7, 8, 0, 0}));
    EXPECT_EQ(workCursor().value(3, "nombre"), "Sol   ");
}

TEST_F(WorkCursor, CopiesATableFileOrStaysAsItWas)
{
    fill();
    writeDbf(workCursor(), "gente.dbf");
    // Marks the record with code 2 as deleted. The copies below leave it out, so "codigo < 3"
    // finds just code 1.
    openDbf("gente", Sharing::Shared).setDeleted(0);
    test::writeFile("rota.dbf", test::readFile("gente.dbf").chopped(5));

    EXPECT_FALSE(xDBFtoCursor("ninguna"));
    EXPECT_FALSE(xDBFtoCursor("rota"));
    EXPECT_FALSE(xDBFtoCursor("gente", "codigo >"));
    EXPECT_EQ(codes(), (std::vector{2, 3, 1}));

    EXPECT_TRUE(xDBFtoCursor("gente"));
    EXPECT_EQ(codes(), (std::vector{3, 1}));
    EXPECT_TRUE(xDBFtoCursor("gente", "codigo < 3"));
    EXPECT_EQ(codes(), std::vector{1});
    // With true, only the fields are copied and no records.
    EXPECT_TRUE(xDBFtoCursor("gente", "", true));
    EXPECT_TRUE(xeof());
    EXPECT_TRUE(assertAtt("nombre", 'C'));
}

TEST_F(WorkCursor, WorksOnATableFileItself)
{
    fill();
    writeDbf(workCursor(), "gente.dbf");
    // A table file cannot be opened while a work cursor exists, so xuse without a name has to come
    // first.
    EXPECT_THROW(xuse("gente"), Error);
    xuse();

    xuse("gente");
    xreplace("nombre", "Sol");
    // The file is in use as the cursor itself, so it cannot be copied from. The replacement made
    // above is in the file once xuse has closed it.
    EXPECT_FALSE(xDBFtoCursor("gente"));
    xuse();
    EXPECT_EQ(readDbf("gente").value(0, "nombre"), "Sol   ");
}

} // namespace
} // namespace vardel
