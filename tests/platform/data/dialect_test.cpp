#include "platform/data/dialect.h"

#include "platform/data/odbc.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

// The other two dialects are tested on their engines.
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
    for (const auto& [number, status] : cases)
        EXPECT_EQ(dialect.statusOf({.state = "23000", .nativeError = number}), status) << number;
}

} // namespace
} // namespace vardel::test
