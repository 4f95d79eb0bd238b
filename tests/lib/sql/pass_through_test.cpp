/*
 * Sends SQL text through the connection that xconnect opens and checks how the resulting rows
 * become the work cursor. PassThroughMode covers the state before, during and after a connection
 * attempt, and PassThroughSql adds a PostgreSQL table with one full row and one of nulls. The
 * connection and the cursor are shared by the whole program, so the fixtures release both after
 * each test.
 */
#include "lib/imports/index_hooks.h"
#include "lib/imports/time_clock.h"
#include "lib/reports/work_cursor.h"
#include "lib/sql/pass_through.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

class PassThroughMode : public testing::Test {
protected:
    ~PassThroughMode() override
    {
        releaseXhandler();
        xuse();
    }

    test::RecordedMessages user;
};

/// On PostgreSQL, which knows "begin work" and the isolation levels.
class PassThroughSql : public PassThroughMode {
protected:
    void SetUp() override
    {
        // The value -9999.99 uses all six digits of decimal(6,2) along with a sign and a point,
        // which is why the cursor field must be 8 wide.
        database.run("create table vmes (codigo smallint, nombre char(6), importe decimal(6,2), alta date)");
        database.run("insert into vmes values (1, 'Peña', -9999.99, '2024-03-15'), (2, null, null, null)");
        // Without the savepoint that this driver otherwise sets before each statement of a transaction,
        // and after which the server refuses to change the isolation level.
        ASSERT_GT(xconnect(database.dataSource() + ";Protocol=7.4-1"), 0);
    }
    // The database member is destroyed before the base class destructor runs, so disconnecting
    // cannot be left to that destructor.
    void TearDown() override { xdisconn(); }

    test::TestDatabase database{test::Engine::Postgres, test::Rows::None};
};

TEST_F(PassThroughMode, BeginsWithXconnectEvenWhenThatFails)
{
    test::Sandbox sandbox;
    // Before the first xconnect, SQL calls throw. After a failed one the program counts as
    // connected to a database, and the same calls return a negative number instead.
    xdisconn();
    EXPECT_TRUE(isdbf());
    EXPECT_THROW(execSQL("select 1"), Error);
    EXPECT_THROW(beginWork(), Error);

    EXPECT_LT(xconnect("ninguna"), 0);
    EXPECT_EQ(user.boxes.size(), 1U);
    EXPECT_FALSE(isdbf());
    EXPECT_LT(execSQL("select 1"), 0);

    test::writeFile("xtabind.dbf", "not even opened");
    EXPECT_NO_THROW(xPaIndex("AUDITO"));
}

TEST_F(PassThroughMode, ConnectsToTheLibrarysOwnDataSource)
{
    const test::TestDatabase database;
    EXPECT_GT(xconnect(), 0);
    EXPECT_GT(execSQL("select SucuNom from SUCU"), 0);
    EXPECT_FALSE(xeof());
}

TEST_F(PassThroughSql, RowsBecomeTheWorkCursor)
{
    EXPECT_GT(prepareSQL("select * from vmes order by codigo"), 0);
    EXPECT_GT(execSQL(), 0);
    EXPECT_EQ(workCursor().record(0), (TableRecord{1, "Peña  ", -9999.99_dec, QDate{2024, 3, 15}}));
    // Nulls become the empty value of each field type: blanks to the full width, 0 and an empty
    // date.
    EXPECT_EQ(workCursor().record(1), (TableRecord{2, "      ", 0, QDate{}}));

    // A query without rows still replaces the cursor, with its fields in place and the pointer at
    // the end.
    EXPECT_GT(execSQL("select importe, alta from vmes where codigo = 9"), 0);
    EXPECT_EQ(workCursor().fields(), (std::vector<TableField>{{"IMPORTE", 'N', 8, 2}, {"ALTA", 'D', 8}}));
    EXPECT_TRUE(xeof());

    // Unnamed and logical columns must not stop the query. The total needs five decimals: -9999.99
    // * 1000.001 = -9999999.99999.
    EXPECT_GT(execSQL("select 1 + 1, avg(codigo) / 7 > 0, sum(importe) * 1000.001 as total from vmes"), 0);
    EXPECT_EQ(xvalue("total"), -9999999.99999_dec);
}

TEST_F(PassThroughSql, OnlyAQueryThatRanReplacesTheWorkCursor)
{
    // Leaves a cursor with one field. The failed query, the delete, both queryTable calls and the
    // query after xdisconn must all leave it in place, so one field is still counted at the end.
    execSQL("select codigo from vmes");
    EXPECT_LT(execSQL("select * from ninguna"), 0);
    EXPECT_GT(execSQL("delete from vmes where codigo = 9"), 0);
    EXPECT_EQ(queryTable("select * from vmes").value().fieldCount(), 4);
    EXPECT_FALSE(queryTable("select * from ninguna"));
    xdisconn();
    EXPECT_LT(execSQL("select * from vmes"), 0);

    EXPECT_FALSE(isdbf());
    EXPECT_EQ(workCursor().fieldCount(), 1);
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(PassThroughSql, WorkLastsFromBeginToCommit)
{
    for (const bool readCommitted : {false, true}) {
        beginWork(readCommitted);
        execSQL("select current_setting('transaction_isolation') as nivel");
        EXPECT_EQ(xvalue("nivel").text().trimmed(), readCommitted ? "read committed" : "read uncommitted");
        commitWork();
    }

    beginWork();
    xzapvmes();
    // The count is asked outside the open transaction, so it still sees both rows until
    // commitWork.
    EXPECT_EQ(database.value("select count(*) from vmes"), 2);
    commitWork();
    EXPECT_EQ(database.value("select count(*) from vmes"), 0);
}

} // namespace
} // namespace vardel
