// 1,000 reads of one user's row with an update lock on PostgreSQL, as a transaction reads its key, against
// a bare ODBC loop that runs the same statement.

#include "common/columns.h"
#include "measure.h"
#include "platform/data/odbc.h"
#include "support/test_database.h"

#include <array>

using namespace vardel;

namespace {

constexpr int reads = 1000;
constexpr int rounds = 9;
/// The sample users' codes run from 1 to this.
constexpr int users = 13;

using namespace col;

// Reads the same five columns by the same key as the bare loop. The lock is asked for with SQL
// Server's table hint, where the bare statement says FOR UPDATE.
const auto lockUser = selectFrom("keyRead", "USUARI", {UsuaCod, UsuaNom, UsuaWkSt, UsuaDefSuc, UsuaFecBaj},
                                 "WITH (UPDLOCK) WHERE [UsuaCod] = ? ", {UsuaCod});

// The statement is looked up once, before the clock starts. A round is then 1,000 opens and closes
// and a single commit, the same shape as a round of the bare loop.
double ours(Database& db)
{
    Statement& read = db.statement(lockUser);
    return bench::bestOf(rounds, [&] {
        // The key goes round the users: 0 gives 1, 12 gives 13 and 13 gives 1 again, so a round
        // reads each row some 77 times.
        for (int done = 0; done < reads; ++done) {
            if (read.open({done % users + 1}, LockAction::Off) != DbStatus::Done)
                throw std::runtime_error("a user's row was not read");
            read.close();
        }
        // The row locks last until here, so after a user's first read in a round the later ones
        // find the row already locked by their own transaction.
        db.commit();
    });
}

// Prepares and binds once, outside the timing. ODBC keeps the addresses of these variables, so
// they must outlive the runs, and setting key before SQLExecute is enough to ask for another user.
double bare(const QString& connectionString)
{
    odbc::Connection connection{connectionString};
    connection.useTransactions();
    const odbc::Handle select = connection.newStatement();
    connection.prepare(select, "SELECT UsuaCod, UsuaNom, UsuaWkSt, UsuaDefSuc, UsuaFecBaj FROM USUARI "
                               "WHERE UsuaCod = ? FOR UPDATE");
    SQLINTEGER key = 0;
    SQLINTEGER code = 0;
    SQLINTEGER branch = 0;
    // Room for 10 and 20 characters and the closing null. The sizes passed to SQLBindCol are in
    // bytes, hence sizeof and not size().
    std::array<SQLWCHAR, 11> name{};
    std::array<SQLWCHAR, 21> workstation{};
    SQL_TIMESTAMP_STRUCT withdrawn{};
    std::array<SQLLEN, 5> lengths{};
    SQLBindParameter(select, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_SMALLINT, 3, 0, &key, 0, nullptr);
    SQLBindCol(select, 1, SQL_C_SLONG, &code, 0, &lengths[0]);
    SQLBindCol(select, 2, SQL_C_WCHAR, name.data(), sizeof name, &lengths[1]);
    SQLBindCol(select, 3, SQL_C_WCHAR, workstation.data(), sizeof workstation, &lengths[2]);
    SQLBindCol(select, 4, SQL_C_SLONG, &branch, 0, &lengths[3]);
    SQLBindCol(select, 5, SQL_C_TYPE_TIMESTAMP, &withdrawn, 0, &lengths[4]);
    return bench::bestOf(rounds, [&] {
        for (int done = 0; done < reads; ++done) {
            key = done % users + 1;
            select.check(SQLExecute(select));
            int rows = 0;
            while (select.check(SQLFetch(select)))
                ++rows;
            // Closes the cursor, without which the next SQLExecute would fail. The prepared
            // statement and its bindings stay.
            SQLFreeStmt(select, SQL_CLOSE);
            if (rows != 1)
                throw std::runtime_error("a user's row was not read");
        }
        connection.commit();
    });
}

} // namespace

int main()
{
    test::TestDatabase database{test::Engine::Postgres};
    // Runs to its end before the other side starts. Its last commit has released the row locks,
    // which would otherwise hold up the reads that follow.
    const double baseline = bare(database.connectionString());
    bench::report("key-read", ours(database.db()), baseline);
}
