/*
 * Compares statements before and after translation, and driver errors with the status they are
 * read as. Dialects are looked up by the engine's name, and SQL Server's texts are the common
 * form: SQLite rewrites them, while SQL Server passes them on unchanged.
 */
#include "platform/data/dialect.h"

#include "platform/data/odbc.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

// The other two dialects are tested on their engines; SQLite's rewriting of SQL Server's words also here, for
// the blanks and lines around them.
TEST(SqliteDialect, TakesOutLockHintsAndMovesTopToALimit)
{
    const Dialect& dialect = Dialect::of("SQLite");
    // A lock hint goes together with the blanks before it, while those after it stay. It is
    // recognised in either case but only with a single blank before the parenthesis, and TABLOCK
    // is left in place. TOP becomes a LIMIT at the end, ahead of a final line break, but only with
    // a number followed by a blank and no line break inside the text. So "SELECT TOP 5" stays as
    // it is, while "SELECT TOP 5 " becomes "SELECT  LIMIT 5".
    const std::pair<QString, QString> cases[] = {
        {"SELECT [A] FROM [B] WITH (NOLOCK) WHERE [C] = ?", "SELECT [A] FROM [B] WHERE [C] = ?"},
        {"SELECT [A] FROM [B]   with (updlock)  WHERE [C] = ?", "SELECT [A] FROM [B]  WHERE [C] = ?"},
        {"SELECT [A] FROM [B]\tWITH (NOLOCK)WITH (UPDLOCK) WHERE [C] = ?",
         "SELECT [A] FROM [B] WHERE [C] = ?"},
        {"SELECT [A] FROM [B] WITH  (NOLOCK) WHERE [C] = ?",
         "SELECT [A] FROM [B] WITH  (NOLOCK) WHERE [C] = ?"},
        {"SELECT [A] FROM [B] WITH (TABLOCK) WHERE [C] = ?",
         "SELECT [A] FROM [B] WITH (TABLOCK) WHERE [C] = ?"},
        {"WITH (NOLOCK) SELECT", " SELECT"},
        {" SELECT TOP 1 [A] FROM [B] WITH (NOLOCK) ORDER BY [A] ",
         "SELECT [A] FROM [B] ORDER BY [A]  LIMIT 1"},
        {"select top 10 * FROM [B]\n", "SELECT * FROM [B] LIMIT 10\n"},
        {"SELECT TOP 1 [A]\nFROM [B]", "SELECT TOP 1 [A]\nFROM [B]"},
        {"SELECT TOP x [A] FROM [B]", "SELECT TOP x [A] FROM [B]"},
        {"SELECT TOP 5", "SELECT TOP 5"},
        {"SELECT TOP 5 ", "SELECT  LIMIT 5"},
        {"SELECT [TOP 1] FROM [B]", "SELECT [TOP 1] FROM [B]"},
        {"UPDATE [A] SET [B] = convert(int, ?) WHERE [C] < convert(DATETIME, '20261230', 112)",
         "UPDATE [A] SET [B] = CAST(? AS int) WHERE [C] < '2026-12-30 00:00:00.000'"},
    };
    for (const auto& [text, translated] : cases)
        EXPECT_EQ(dialect.translate(text), translated) << text.toStdString();
}

TEST(SqlServerDialect, TextsGoUnchangedAndErrorsAreToldByTheirNativeNumbers)
{
    const Dialect& dialect = Dialect::of("Microsoft SQL Server");
    const QString text =
        "SELECT TOP 1 [A] FROM [B] WITH (UPDLOCK)  WHERE [C] like ? AND [D] = convert(int, 0) ";
    EXPECT_EQ(dialect.translate(text), text);

    const std::pair<int, std::optional<DbStatus>> cases[] = {{2627, DbStatus::Duplicate},
                                                             {2601, DbStatus::Duplicate},
                                                             {1222, DbStatus::Locked},
                                                             {208, DbStatus::MissingObject},
                                                             {547, std::nullopt}};
    // The state is the same in every case, so only the native number can decide. 547 has no status
    // of its own and gives an empty result.
    for (const auto& [number, status] : cases)
        EXPECT_EQ(dialect.statusOf({.state = "23000", .nativeError = number}), status) << number;
}

} // namespace
} // namespace vardel::test
