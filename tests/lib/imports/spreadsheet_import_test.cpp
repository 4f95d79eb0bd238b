#include "lib/imports/spreadsheet_import.h"

#include "lib/imports/tab_separated.h"
#include "lib/reports/work_cursor.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace vardel::test {
namespace {

using testing::ElementsAre;

class SpreadsheetImport : public testing::Test {
protected:
    ~SpreadsheetImport() override { xuse(); }

    /// The records, without the blanks that fill their texts.
    static std::vector<TableRecord> load(const QString& text)
    {
        writeFile("c:\\datos.txt", toWindowsLatin1(text));
        EXPECT_TRUE(fromexcel("C:\\DATOS.TXT"));
        std::vector<TableRecord> records;
        for (; !xeof(); xskip()) {
            TableRecord& record = records.emplace_back();
            for (const TableField& field : workCursor().fields()) {
                const Value value = xvalue(field.name);
                record.push_back(value.type() == ValueType::Text ? trimRight(value.text()) : value);
            }
        }
        return records;
    }

    Sandbox sandbox;
};

TEST_F(SpreadsheetImport, RowOneNamesTheFieldsAndRowTwoTypesThem)
{
    const QString longText(45, u'x');
    const auto records = load("Código cliente\tCódigo clima\t1er valor\t\tAlta\tVacía\r\n"
                              "Peña €\t" +
                              longText +
                              "\t-1,5\tsin título\t5/3/2015 8:30\r\n"
                              "\"a\t\"\"b\"\"\nc\"\t007\t12 kg\t\tnunca\t12.75\n"
                              "\t\t0\tsin título\r\n"
                              "después\r\n");
    EXPECT_THAT(workCursor().fields(),
                ElementsAre(TableField{"C_DIGO_CLI", 'C', 30}, TableField{"C_DIGO_CL2", 'C', 45},
                            TableField{"X1ER_VALOR", 'N', 14, 4}, TableField{"ALTA", 'D', 8},
                            TableField{"VAC_A", 'C', 30}));
    EXPECT_THAT(records, ElementsAre(TableRecord{"Peña €", longText, -1.5_dec, QDate{2015, 3, 5}, ""},
                                     TableRecord{"a\t\"b\"\nc", "007", 12, QDate{}, "12.75"}));
    EXPECT_EQ(reportDefinition().columns.at(2).numberFormat, "#,##0.0000");
}

TEST_F(SpreadsheetImport, NoTextIsLostToALongCellOrAnOpenQuote)
{
    const QString longer(40, u'x');
    const QString longest(300, u'y');
    EXPECT_THAT(load("a\tb\rx\ty\r" + longer + '\t' + longest + "\r\"abierta\tz\rfin"),
                ElementsAre(TableRecord{"x", "y"}, TableRecord{longer, longest},
                            TableRecord{"\"abierta", "z"}, TableRecord{"fin", ""}));
}

TEST_F(SpreadsheetImport, ReadsNoFurtherThanASheetReaches)
{
    EXPECT_EQ(tableFromSpreadsheetText("n\n" + QByteArray{"x\n"}.repeated(65'540)).recordCount(), 65'535);
    EXPECT_EQ(tableFromSpreadsheetText(QByteArray{"n\t"}.repeated(300)).fieldCount(), 256);
}

TEST_F(SpreadsheetImport, AMissingOrBadFileLeavesTheCursorAsItWas)
{
    load("n\n7");
    EXPECT_TRUE(fromexcel("falta.txt"));
    for (const char* bad : {"", "\t\n1\t2", "m\n1\n123456789012345"}) {
        writeFile("mala.txt", bad);
        EXPECT_THROW(fromexcel("mala.txt"), Error) << bad;
    }
    EXPECT_EQ(workCursor().value(0, "n"), 7);
}

TEST_F(SpreadsheetImport, CellsAreReadAsASpreadsheetWould)
{
    const std::pair<QString, Value> cases[] = {
        {" 12.5 ", 12.5_dec},
        {"1,234", 1.234_dec},
        {"-1.234.567,5", -1234567.5_dec},
        {"1,234.5", 1234.5_dec},
        {"7,79E+12", 7'790'000'000'000},
        {"05-03-39", QDate{2039, 3, 5}},
        {"2015-03-05 08:30:05", QDateTime{{2015, 3, 5}, {8, 30, 5}}},
    };
    for (const auto& [cell, value] : cases)
        EXPECT_EQ(cellValue(cell), value) << cell.toStdString();
    for (const QString text : {"", "-", "e5", "1.2.3", "1 2 3", "30/02/2015", "=1+1"})
        EXPECT_EQ(cellValue(text), text);
}

} // namespace
} // namespace vardel::test
