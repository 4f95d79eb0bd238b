/*
 * Sends plain SQL through a pass-through connection and checks the two things a caller gets back:
 * a code, above zero for success and below it for failure, and a result with described columns.
 * Failures neither throw nor open a message box, and the connection goes on working after them.
 */
#include "support/on_both_engines.h"

namespace vardel::test {
namespace {

class PassingThrough : public OnBothEngines {
protected:
    PassThrough sql;
};
RUN_ON_BOTH_ENGINES(PassingThrough);

TEST_P(PassingThrough, AResultIsDescribedAndReadWhole)
{
    ASSERT_GT(sql.connect(database.connectionString()), 0);
    // 3500 characters, some of which take two or three bytes in UTF-8.
    const QString longText = QString("ñandú €").repeated(500);
    ASSERT_GT(
        sql.execute("CREATE TABLE T (a int, b numeric(8,2), c text, d date, e timestamp, f varchar(7))"), 0);
    // A statement that returns no rows succeeds without leaving a result.
    EXPECT_FALSE(sql.result());
    ASSERT_GT(sql.execute("INSERT INTO T VALUES (-3, 12.25, '" + longText +
                          "', '2024-03-05', '2024-03-05 08:30:05', NULL)"),
              0);

    ASSERT_GT(sql.prepare("SELECT * FROM T"), 0);
    ASSERT_GT(sql.executePrepared(), 0);
    const QDate day{2024, 3, 5};
    const Row expected{{"a", "b", "c", "d", "e", "f"},
                       {-3, 12.25_dec, longText, day, QDateTime{day, {8, 30, 5}}, {}}};
    EXPECT_THAT(sql.result().value().rows, testing::ElementsAre(expected));
    // The only row holds NULL in f, so type and width must come from the column's description, not
    // from a value.
    EXPECT_EQ(sql.result()->columns.back().type, ValueType::Text);
    EXPECT_EQ(sql.result()->columns.back().width, 7);
    EXPECT_EQ(database.value("SELECT count(*) FROM T"), 1);
}

TEST_P(PassingThrough, AFailureIsOnlyANegativeCode)
{
    EXPECT_LT(sql.execute("SELECT 1"), 0);
    EXPECT_LT(sql.connect("DSN=nowhere"), 0);
    ASSERT_GT(sql.connect(database.connectionString()), 0);
    // Nothing has been prepared on this connection yet.
    EXPECT_LT(sql.executePrepared(), 0);
    EXPECT_GT(sql.execute("SELECT 1"), 0);
    EXPECT_LT(sql.execute("SELECT * FROM nowhere"), 0);
    EXPECT_TRUE(sql.errorText().contains("nowhere"));
    // The failed SELECT leaves no result, not even that of the successful one before it.
    EXPECT_FALSE(sql.result());
    EXPECT_GT(sql.execute("DELETE FROM SUCU WHERE SucuCod = 99"), 0);
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

} // namespace
} // namespace vardel::test
