/*
 * Writes, reads and changes DBF files and checks them from outside: with another program, with the
 * raw bytes and with files built by hand. The fixture leaves a table in memory and the same table
 * in gente.dbf, which the tests then read, open or replace. A table from openDbf() holds its file
 * until it is destroyed, so the inner blocks decide when others may use it. The later tests deal
 * with that sharing, with the binary field types and with damaged files.
 */
#include "platform/tables/dbf_file.h"
#include "platform/tables/dbf_format.h"
#include "platform/values/error.h"
#include "support/file_size_limit.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/table_holding.h"
#include "support/tools.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vardel {
namespace {

using test::readFile;
using test::writeFile;

/// A file as other programs write them, built byte by byte.
QByteArray foreignDbf(const std::vector<TableField>& columns, const QByteArrayList& records)
{
    constexpr int spareHeaderBytes = 263;
    // One block of 32 bytes for the file, one for each column, the end mark and the spare bytes.
    // With one column that is 64 + 1 + 263 = 328, stored below as 72 and 1, since 328 = 1 * 256 +
    // 72. The records begin after the spare bytes, so a reader must trust this size and not the
    // end mark.
    const int headerSize = 32 * (columns.size() + 1) + 1 + spareHeaderBytes;
    QByteArray bytes(headerSize, '\0');
    bytes[0] = 0x30;
    // Only the lowest byte of the count is filled in, so this helper is good for up to 255
    // records.
    bytes[4] = records.size();
    bytes[8] = headerSize % 256;
    bytes[9] = headerSize / 256;
    // The low byte comes first.
    bytes[10] = records.front().size();
    int at = 32;
    // A name is replaced by one of equal length, so the header keeps its size and the rest of the
    // name's space stays zero.
    for (const TableField& column : columns) {
        bytes.replace(at, column.name.size(), column.name.toLatin1());
        bytes[at + 11] = column.type;
        bytes[at + 16] = column.width;
        bytes[at + 17] = column.decimals;
        at += 32;
    }
    bytes[at] = '\r';
    return bytes + records.join();
}

class DbfFile : public testing::Test {
protected:
    DbfFile()
    {
        // The values cover a character outside Latin-1, a negative amount, a leap day, a leading
        // blank and an empty date.
        table.append({"Peña €", -1234.5_dec, QDate{2024, 2, 29}, true});
        table.append({" Ana", 0, QDate{}, false});
        writeDbf(table, "gente.dbf");
    }

    test::Sandbox sandbox;
    LocalTable table{{{"nombre", 'C', 8}, {"saldo", 'N', 9, 2}, {"alta", 'D'}, {"activo", 'L'}}};
};

TEST_F(DbfFile, IsReadByAnotherProgram)
{
    ASSERT_EQ(test::runTool("ssconvert", {"gente.dbf", "gente.csv"}).status, 0);
    // It shows the blanks of an empty date as they are.
    EXPECT_EQ(QString{readFile("gente.csv")}.remove("\"        \""),
              "NOMBRE,SALDO,ALTA,ACTIVO\n\"Peña €\",-1234.5,2024/02/29,TRUE\n\" Ana\",0,,FALSE\n");
}

TEST_F(DbfFile, ReadsBackWhatItWrote)
{
    // The name has no extension and is in capitals, and still leads to gente.dbf.
    const LocalTable read = readDbf("GENTE");
    EXPECT_EQ(read.fields(), table.fields());
    ASSERT_EQ(read.recordCount(), 2);
    EXPECT_EQ(read.record(0), table.record(0));
    EXPECT_EQ(read.record(1), table.record(1));

    table.clear();
    writeDbf(table, "gente.dbf");
    EXPECT_EQ(readDbf("gente").recordCount(), 0);
}

TEST_F(DbfFile, WritesTheChosenFieldsInTheTablesOrderUnderShortNames)
{
    LocalTable wide{{{"fecha_desde", 'T'}, {"nada", 'L'}, {"fecha_desde_real", 'M'}, {"entero", 'I'}}};
    // A moment becomes a text of 19 characters. The note becomes one as wide as the longest value,
    // here 23.
    wide.append({QDateTime{{2024, 3, 15}, {8, 30}}, true, "una nota bastante larga", 2});
    // This number needs 11 characters with its sign, which gives the field ENTERO its width.
    wide.append({{}, true, "", -2000000000});
    wide.setDeleted(wide.append());
    wide.indexOn("entero");
    // The numbers choose fields and also set their order: entero, fecha_desde, fecha_desde_real.
    // Names are cut to ten characters, so both dates would be FECHA_DESD, and the second ends in 2
    // instead.
    writeDbf(wide, "ancha.dbf", {3, 0, 2});

    const LocalTable read = readDbf("ancha");
    EXPECT_EQ(read.fields(), (std::vector<TableField>{
                                 {"ENTERO", 'N', 11}, {"FECHA_DESD", 'C', 19}, {"FECHA_DES2", 'C', 23}}));
    ASSERT_EQ(read.recordCount(), 2);
    // The index puts -2000000000 first, so the record appended first comes second. The deleted one
    // is not written.
    EXPECT_EQ(read.record(1), (TableRecord{2, "2024-03-15 08:30:00", "una nota bastante larga"}));
}

TEST_F(DbfFile, AFailedWriteLeavesTheOldFile)
{
    const QByteArray before = readFile("gente.dbf");
    EXPECT_THROW(writeDbf(test::tableHolding({"nota"}, {{QString(255, u'x')}}), "gente.dbf"), Error);
    EXPECT_THROW(writeDbf(table, "nowhere\\gente.dbf"), Error);
    {
        // While a table is open, even if shared, its file cannot be replaced by writeDbf().
        LocalTable open = openDbf("gente", Sharing::Shared);
        EXPECT_THROW(writeDbf(table, "gente.dbf"), Error);
    }

    {
        // The limit is exactly the size of the old file, so the old contents would fit but one
        // more record does not.
        const test::FileSizeLimit fullDisk{static_cast<rlim_t>(before.size())};
        table.append();
        EXPECT_THROW(writeDbf(table, "gente.dbf"), Error);
        EXPECT_EQ(readFile("gente.dbf"), before);

        LocalTable open = openDbf("gente", Sharing::Exclusive);
        EXPECT_THAT([&] { open.append(); },
                    testing::ThrowsMessage<Error>(
                        "No se pudo escribir el archivo DBF: El archivo es demasiado grande."));
        // The failed append must not leave a record in memory that the file lacks.
        EXPECT_EQ(open.recordCount(), 2);
    }
    EXPECT_EQ(readDbf("gente").recordCount(), 2);
    // Once the failures are over, the folder lists no half-written file beside the old one.
    EXPECT_EQ(QDir{}.entryList(QDir::Files), QStringList{"gente.dbf"});
}

TEST_F(DbfFile, AnOpenTablesChangesGoToTheFile)
{
    {
        LocalTable open = openDbf("gente", Sharing::Exclusive);
        EXPECT_TRUE(dbfIsOpen("GENTE.DBF"));
        EXPECT_THROW(readDbf("gente"), Error);
        // The record is only marked: the later ones keep their numbers, so the order read back is
        // 1, 2 and not 0, 1.
        open.setDeleted(0);
        open.addField({"nota", 'C', 2});
        // The new field has index 4, and append() returns the number of the new record, so both
        // changes reach the same record.
        open.setValue(open.append({"Eva"}), 4, "sí");
        // Adding a field changes the layout of the whole file, and the table must still hold the
        // file afterwards.
        EXPECT_THROW(readDbf("gente"), Error);
    }
    EXPECT_FALSE(dbfIsOpen("gente"));
    const LocalTable read = readDbf("gente");
    EXPECT_EQ(read.order(), (std::vector{1, 2}));
    EXPECT_EQ(read.record(2), (TableRecord{"Eva     ", 0, QDate{}, false, "sí"}));

    // The temporary table is destroyed at the end of this statement, which releases the file for
    // the next one.
    openDbf("gente", Sharing::Exclusive).clear();
    EXPECT_EQ(readDbf("gente").recordCount(), 0);
    // Clearing removes the old bytes and does not merely set the count to 0.
    EXPECT_FALSE(readFile("gente.dbf").contains("Eva"));
}

TEST_F(DbfFile, TwoUsersOfASharedTableKeepEachOthersChanges)
{
    LocalTable one = openDbf("gente", Sharing::Shared);
    LocalTable other = openDbf("gente", Sharing::Shared);
    EXPECT_THROW(openDbf("gente", Sharing::Exclusive), Error);
    EXPECT_THROW(one.clear(), Error);

    // Both change the same record but different fields. If a change wrote the whole record from
    // memory, the second would bring back the old name.
    one.setValue(1, 0, "Luz");
    other.setValue(1, 1, 9);
    one.append({"Eva"});
    // After the append by one, the other table no longer knows how many records there are, and its
    // own append is refused instead of overwriting Eva.
    EXPECT_THROW(other.append({"Sol"}), Error);

    const LocalTable read = readDbf("gente");
    EXPECT_EQ(read.record(1), (TableRecord{"Luz     ", 9, QDate{}, false}));
    EXPECT_EQ(read.value(2, "nombre"), "Eva     ");
}

TEST_F(DbfFile, ReadsAndKeepsTheBinaryTypesOfLaterFiles)
{
    // The blanks between the groups are ignored by fromHex(). The first byte is the deletion mark,
    // and each further group is one field in the order of the columns below. The asterisks fill
    // the N field and are read as 0.
    const QByteArray record = QByteArray::fromHex("20 feffffff 3930000000000000 000000000000f83f"
                                                  "018b2500 40ebd201 07000000") +
                              "*****";
    writeFile(
        "nueva.dbf",
        foreignDbf(
            {{"I", 'I', 4}, {"Y", 'Y', 8, 4}, {"B", 'B', 8, 2}, {"T", 'T', 8}, {"M", 'M', 4}, {"N", 'N', 5}},
            {record}));
    const TableRecord values{-2, 1.2345_dec, 1.5_dec, QDateTime{QDate::fromJulianDay(0x258b01), {8, 30}},
                             "", 0};
    {
        LocalTable open = openDbf("nueva", Sharing::Exclusive);
        EXPECT_EQ(open.record(0), values);
        open.setValue(0, 5, 12);
        open.append(values);
        // The number does not fit in the four bytes of a signed integer, whose largest value is
        // 2147483647.
        EXPECT_THROW(open.setValue(0, 0, 3000000000LL), Error);
        // The memo field accepted an empty text in the append above, but a text with contents is
        // refused.
        EXPECT_THROW(open.setValue(0, 4, "nota"), Error);
        EXPECT_THROW(open.addField({"otro", 'L'}), Error);
    }
    // The other fields must keep their exact bytes, including those of the memo, which is read as
    // an empty text. Only the last five bytes change.
    EXPECT_TRUE(readFile("nueva.dbf").contains(record.chopped(5) + "   12"));
    EXPECT_EQ(readDbf("nueva").record(1), values);
}

TEST_F(DbfFile, RefusesWhatIsCutShortOrCorrupt)
{
    const QByteArray whole = readFile("gente.dbf");
    // The last byte only marks the end.
    for (qsizetype size = 0; size < whole.size() - 1; ++size)
        EXPECT_THROW(parseDbf(whole.left(size)), Error) << size;

    // The column claims nine characters but the record has only three. The next two have a letter
    // within a number and a 29 February in a year without one.
    EXPECT_THROW(parseDbf(foreignDbf({{"A", 'C', 9}}, {" abc"})), Error);
    EXPECT_THROW(parseDbf(foreignDbf({{"A", 'N', 3}}, {" 1x2"})), Error);
    EXPECT_THROW(parseDbf(foreignDbf({{"A", 'D', 8}}, {" 20230229"})), Error);
    EXPECT_THROW(readDbf("ninguna"), Error);
}

TEST_F(DbfFile, WaitsForATableThatAnotherProgramIsUsing)
{
    QFile elsewhere{"gente.dbf"};
    // The lock is taken through a separately opened file, which makes this test count as another
    // user.
    ASSERT_TRUE(elsewhere.open(QIODevice::ReadOnly) && holdFile(elsewhere, Sharing::Exclusive));
    EXPECT_THROW(readDbf("gente", std::chrono::milliseconds{60}), Error);

    // It lets go by putting another file in the table's place, and that is the one to be changed.
    table.append({"Nueva"});
    writeDbf(table, "nueva.dbf");
    test::RecordedMessages user;
    // The lock stays on the old file, which no longer has the name. Whoever waits must look the
    // name up again, or it would wait for, or change, a file that nobody can find.
    user.whileWaiting = [&] { replaceFile("gente.dbf", readFile("nueva.dbf")); };
    // The file put in place has three records, so the new one gets number 3. The old file would
    // have given 2.
    EXPECT_EQ(openDbf("gente", Sharing::Exclusive).append(), 3);
    EXPECT_EQ(readDbf("gente").recordCount(), 4);
}

} // namespace
} // namespace vardel
