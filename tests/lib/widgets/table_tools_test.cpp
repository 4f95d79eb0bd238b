/*
 * Runs the table browser and the format editor against a DBF file and then against a database
 * connection, with the user's part played by handlers. Each handler is set up before the call that
 * opens its dialog, because that call returns only once the dialog is closed. An open connection
 * from xconnect is what switches the tools from the file to the database.
 */
#include "lib/widgets/table_tools.h"

#include "keyboard.h"
#include "lib/sql/pass_through.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/table_holding.h"
#include "support/test_database.h"

namespace vardel::test {
namespace {

class TableTools : public testing::Test {
protected:
    TableTools() { writeFile("factura.fmt", ""); }
    ~TableTools() override { releaseXhandler(); }

    static void browseAndTypeInFirstCell(const QString& text)
    {
        const NextDialog user{[&](QDialog& window) {
            typeText(text);
            window.close();
        }};
        xbrowse(" items ");
    }

    /// The format file after the first item of the list has been put into it.
    static QString formatWithFirstItem()
    {
        // Both handlers are declared out here so that they outlive the lambdas that fill them.
        // Each is armed just before the key that opens its dialog: F4 opens the list, and Return
        // on an item opens the question, answered with S.
        std::optional<NextDialog> list;
        std::optional<NextDialog> question;
        const NextDialog user{[&](QDialog& editor) {
            list.emplace([&](QDialog& window) {
                question.emplace([](QDialog& prompt) { QTest::keyClick(&prompt, Qt::Key_S); });
                QTest::keyClick(window.focusWidget(), Qt::Key_Return);
            });
            pressKey(Qt::Key_F4);
            editor.close();
        }};
        xEditFmt("factura", "items");
        return readFile("factura.fmt");
    }

    Sandbox sandbox;
    RecordedMessages shown;
};

TEST_F(TableTools, WorkOnTheTablesFile)
{
    EXPECT_THROW(xbrowse("items"), Error);
    EXPECT_THROW(xEditFmt("factura", "items"), Error);
    writeDbf(
        tableHolding({"codigo", "nombre", "tipo", "largo"}, {{12, "Fecha", "D", 8}, {7, "Moneda", "C", 3}}),
        "ITEMS.DBF");

    browseAndTypeInFirstCell("15");
    EXPECT_FALSE(dbfIsOpen("items"));
    EXPECT_EQ(readDbf("items").value(0, 0), 15);
    // Item 7 is the second record of the file but the first of the list, so the list does not
    // follow the file's order.
    EXPECT_EQ(formatWithFirstItem(), "[7]");
}

TEST_F(TableTools, WorkOnACopyInPassThroughModeAndTakeOnlyPlainNames)
{
    TestDatabase database{Engine::Postgres, Rows::None};
    database.run("create table items (codigo smallint, nombre char(6), tipo char(1), largo smallint)");
    database.run("insert into items values (12, 'Fecha', 'D', 8), (7, 'Moneda', 'C', 3)");
    ASSERT_GT(xconnect(), 0);

    browseAndTypeInFirstCell("15");
    EXPECT_EQ(formatWithFirstItem(), "[7]");
    for (const char* name : {"items; delete from items --", "items where 1=1", "items\n", "", "falta"})
        EXPECT_THROW(xbrowse(name), Error) << name;
    EXPECT_THROW(xEditFmt("factura", "items; delete from items; select * from items"), Error);
    // The 15 typed over the 12 stayed in the copy, and no refused name reached the table.
    EXPECT_EQ(database.lines("select codigo from items order by codigo"), (QStringList{"7", "12"}));

    xEditFmt("factura", "falta");
    EXPECT_EQ(shown.boxes.back().text, "No se pudo traer la información");
    // The local database is destroyed before the fixture's destructor runs, so the connection is
    // released here first.
    releaseXhandler();
}

} // namespace
} // namespace vardel::test
