/*
 * Exports tables to spreadsheet, DBF, text and RTF files and reads them back, mostly with
 * LibreOffice or Gnumeric. The fixture holds records chosen to be easily misread, and exported()
 * picks a file name for a type, writes the file and returns that name for the reader. Deleted
 * records are left out, and the rest follow the table's order. The last tests fill formats to
 * their limits and check that a refused or failed export leaves no new file and does not touch an
 * existing one.
 */
#include "platform/tables/export/export_file.h"

#include "platform/values/error.h"
#include "platform/values/text.h"
#include "support/document_readers.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/table_holding.h"

#include <QDir>

#include <gmock/gmock.h>

namespace vardel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ExportFile : public testing::Test {
protected:
    ExportFile()
    {
        table.append({"Peñarol ÑÉ güé", -1234.5_dec, QDate{2015, 3, 5}, 7});
        table.append({"borrado"});
        // This must arrive as a text and not as a formula, and 007 below must keep its zeros.
        table.append({"=1+1", 0.25_dec, QDate{}, 0});
        table.append({"007", 0, QDate{1899, 12, 31}, -3});
        // The mark is set after all records exist, so the gap lies in the middle and the exports
        // must step over it.
        table.setDeleted(1);
    }

    static LocalTable numbered(int records)
    {
        LocalTable numbers{{{"N", 'N', 6}}};
        for (int number = 1; number <= records; ++number)
            numbers.append({number});
        return numbers;
    }

    static QString exported(const LocalTable& rows, const QString& type, const QString& stem = "a")
    {
        // XLS and XL5 share an extension. The type is part of the name, so aXLS.xls and aXL5.xls
        // do not overwrite each other.
        const QString file = stem + type + u'.' + (type == "XL5" ? "xls" : type.toLower());
        exportFile(Extract{rows}, type, file);
        return file;
    }

    Sandbox sandbox;
    LocalTable table{{{"NOMBRE", 'C', 16}, {"IMPORTE", 'N', 9, 2}, {"FECHA", 'D'}, {"CANT", 'N', 3}}};
};

TEST_F(ExportFile, LibreOfficeReadsEverySpreadsheetFormatBack)
{
    const LocalTable noRows{table.fields()};
    QStringList files;
    for (const char* type : {"XLS", "XL5", "WK1", "WKS"})
        files << exported(table, type) << exported(noRows, type, "empty");
    const auto sheets = sheetsByLibreOffice(files);
    ASSERT_EQ(sheets.size(), 8);

    const QString names = R"("NOMBRE"|"IMPORTE"|"FECHA"|"CANT")";
    // Each type has given a filled file and then an empty one, so the loop goes in steps of two
    // and looks at both.
    for (int file = 0; file < files.size(); file += 2) {
        SCOPED_TRACE(files[file].toStdString());
        const QString date = files[file].endsWith("xls") ? "05/03/2015" : "5 March 15";
        // The date of 1899 is expected in quotes, which means that it comes back as a text, while
        // the later date is a real one.
        EXPECT_THAT(sheets[file], ElementsAre(names, R"("Peñarol ÑÉ güé"|-1234.50|)" + date + "|7",
                                              R"("=1+1"|0.25||0)", R"("007"|0.00|"31/12/1899"|-3)"));
        EXPECT_THAT(sheets[file + 1], ElementsAre(names));
    }
}

TEST_F(ExportFile, GnumericReadsMomentsAndLogicalValuesBack)
{
    LocalTable events{{{"NOMBRE", 'C', 5}, {"CUANDO", 'T'}, {"ACTIVO", 'L'}}};
    events.append({"Ñu €", QDateTime{{2024, 2, 29}, {18, 30, 15}}, true});
    events.append({"=A1", QDateTime{}, false});
    for (const char* type : {"XLS", "XL5"})
        EXPECT_THAT(sheetByGnumeric(exported(events, type)),
                    ElementsAre("NOMBRE|CUANDO|ACTIVO", "Ñu €|2024/02/29 18:30:15|TRUE", "=A1||FALSE"))
            << type;
}

TEST_F(ExportFile, LotusFilesKeepEverySpanishLetter)
{
    const LocalTable letters = tableHolding({"AÑO"}, {{"áéíóúüñ ÁÉÍÓÚÜÑ ¿¡ºª"}});
    for (const char* type : {"WK1", "WKS"})
        EXPECT_THAT(sheetByGnumeric(exported(letters, type)), ElementsAre("AÑO", "áéíóúüñ ÁÉÍÓÚÜÑ ¿¡ºª"))
            << type;
}

TEST_F(ExportFile, ADbfFileHoldsTheChosenFieldsInTheTablesOrder)
{
    // By CANT the records follow as -3, 0 and 7, the reverse of the order in which they were
    // added.
    table.indexOn("cant");
    // The list sets the order of the columns and may have blanks after its commas. CANT orders the
    // records although it is not exported.
    exportFile(Extract{table, "importe, nombre,fecha"}, "DBF", "a.dbf");
    EXPECT_THAT(sheetByGnumeric("a.dbf"),
                ElementsAre("IMPORTE|NOMBRE|FECHA", "0|007|1899/12/31", "0.25|=1+1|        ",
                            "-1234.5|Peñarol ÑÉ güé|2015/03/05"));
}

TEST_F(ExportFile, TextFilesQuoteOnlyWhatNeedsIt)
{
    // Tab, quotes and line break in one text need all the rules of quoting at once.
    table.append({"a\t\"b\"\nc", 1, QDate{}, 1});
    // TXT separates with tabs and TXB with blanks, so a name with blanks needs quotes only in TXB.
    // Quotes inside a quoted text are doubled. DAT has no separators or quotes but fixed widths,
    // here 16 + 9 + 10 + 3 = 38 characters, and turns the line break into a blank so that a record
    // stays on one line.
    const std::pair<const char*, QString> cases[] = {
        {"TXT", "Peñarol ÑÉ güé\t-1234.50\t05/03/2015\t7\r\n=1+1\t0.25\t\t0\r\n007\t0.00\t31/12/1899\t-3\r\n"
                "\"a\t\"\"b\"\"\nc\"\t1.00\t\t1\r\n"},
        {"TXB", "\"Peñarol ÑÉ güé\" -1234.50 05/03/2015 7\r\n=1+1 0.25  0\r\n007 0.00 31/12/1899 -3\r\n"
                "\"a\t\"\"b\"\"\nc\" 1.00  1\r\n"},
        {"DAT", "Peñarol ÑÉ güé   -1234.5005/03/2015  7\r\n"
                "=1+1                 0.25            0\r\n"
                "007                  0.0031/12/1899 -3\r\n"
                "a\t\"b\" c              1.00            1\r\n"},
    };
    // The session shows decimals with a comma, yet the files must keep the point.
    sessionSettings() = decimalComma;
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(fromWindowsLatin1(readFile(exported(table, type))), expected) << type;
}

TEST_F(ExportFile, AnRtfFileIsATableWhoseTextsCannotBreakOut)
{
    // Braces and backslashes are commands in RTF, so unless they are escaped this text would end a
    // cell. The last letter is outside Latin-1.
    table.append({"{\\cell} ő", 1});
    const QString page =
        readFile(convertWithLibreOffice({exported(table, "RTF")}, "txt:Text (encoded):UTF8") + "/aRTF.txt");
    // The converter puts each cell on its own line, so the lines are joined to show empty cells as
    // well.
    EXPECT_EQ(page.trimmed().split(u'\n').join(u'|'),
              "NOMBRE|IMPORTE|FECHA|CANT|Peñarol ÑÉ güé|-1234.50|05/03/2015|7|=1+1|0.25||0|"
              "007|0.00|31/12/1899|-3|{\\cell} ő|1.00||0");
}

TEST_F(ExportFile, AFormatIsFilledToItsLastRowAndRefusesOneMore)
{
    // These are records without the heading, which takes one row more: 16,383 + 1 = 16,384 rows
    // for XLS.
    for (const auto& [type, most] :
         std::map<QString, int>{{"XLS", 16'383}, {"XL5", 16'383}, {"WK1", 8'191}, {"WKS", 2'047}}) {
        SCOPED_TRACE(type.toStdString());
        LocalTable rows = numbered(most);
        const QString file = exported(rows, type);
        const QByteArray before = readFile(file);
        const QStringList sheet = sheetByGnumeric(file);
        EXPECT_EQ(sheet.size(), most + 1);
        // The heading is row 0, so the record with number most is at index most.
        EXPECT_EQ(sheet.value(most), QString::number(most));

        rows.append({0});
        const auto exportAgain = [&rows, type = type] { exported(rows, type); };
        EXPECT_THAT(exportAgain,
                    ThrowsMessage<Error>(HasSubstr("hasta " + std::to_string(most) + " registros")));
        // Comparing inside EXPECT_TRUE keeps a failure from printing two large files.
        EXPECT_TRUE(readFile(file) == before);
    }
}

TEST_F(ExportFile, WhatCannotBeExportedLeavesNoFile)
{
    LocalTable longText{{{"NOTA", 'M'}}};
    longText.append({QString(256, u'x')});
    // The columns share one name, which LocalTable makes distinct by numbering, so only their
    // count, one above 256, is at issue.
    const LocalTable wide{std::vector<TableField>(257, {"N", 'N', 1})};

    EXPECT_THAT([&] { exported(longText, "XLS"); }, ThrowsMessage<Error>(HasSubstr("el campo NOTA")));
    EXPECT_THAT([&] { exported(wide, "WK1"); }, ThrowsMessage<Error>(HasSubstr("hasta 256 columnas")));
    EXPECT_THAT([&] { exported(table, "PDF"); },
                ThrowsMessage<Error>(HasSubstr("formato de exportación \"PDF\"")));
    EXPECT_THAT([&] { exported(table, "TXT", "missing\\a"); },
                ThrowsMessage<Error>(HasSubstr("missing\\aTXT.txt")));
    EXPECT_TRUE(QDir{}.isEmpty());
}

TEST_F(ExportFile, AFullDiskLeavesTheExistingFileAsItWas)
{
    writeFile("aXL5.xls", "earlier");
    {
        // 500 records need more than 1,000 bytes, so the writing itself fails and not a check made
        // beforehand.
        const FileSizeLimit limit{1'000};
        EXPECT_THROW(exported(numbered(500), "XL5"), Error);
    }
    EXPECT_EQ(readFile("aXL5.xls"), "earlier");
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_THAT(QDir{}.entryList(QDir::Files | QDir::Hidden), ElementsAre("aXL5.xls"));
}

} // namespace
} // namespace vardel::test
