// The audit purge of 100,000 rows on PostgreSQL, against a bare ODBC loop that runs the same statements and
// commits and writes no file.

#include "purge_run.h"

#include "platform/data/odbc.h"

#include <array>

using namespace vardel;

namespace {

constexpr int rows = 100'000;

// The three statements share their buffers: each fetch of select fills user, date and time, which
// are at the same time the parameters of lookUp and remove. Nothing is copied between them, and a
// fetch must therefore come before the other two run.
void barePurge(odbc::Connection& connection)
{
    // The same cut-off as that of timeOurPurge, so both sides delete the same rows. It has to lie
    // after the whole trail, as rows left behind end the run with an error.
    SQL_TIMESTAMP_STRUCT cutOff{2100, 1, 1};
    SQL_TIMESTAMP_STRUCT date{};
    SQLSMALLINT user = 0;
    // Up to 80 characters of at most four bytes each in UTF-8, and the closing null: 321 bytes.
    std::array<char, 4 * 80 + 1> text{}, workstation{}, time{}, name{};

    const odbc::Handle select = connection.newStatement();
    connection.prepare(select, "SELECT UsuaCod, AudiFecha, AudiTexto, LogiWkSt, AudiHora FROM AUDITO "
                               "WHERE AudiFecha < ? ORDER BY AudiFecha, AudiHora FOR UPDATE");
    SQLBindParameter(select, 1, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, &cutOff, 0,
                     nullptr);
    SQLBindCol(select, 1, SQL_C_SSHORT, &user, 0, nullptr);
    SQLBindCol(select, 2, SQL_C_TYPE_TIMESTAMP, &date, 0, nullptr);
    SQLBindCol(select, 3, SQL_C_CHAR, text.data(), text.size(), nullptr);
    SQLBindCol(select, 4, SQL_C_CHAR, workstation.data(), workstation.size(), nullptr);
    SQLBindCol(select, 5, SQL_C_CHAR, time.data(), time.size(), nullptr);

    const odbc::Handle lookUp = connection.newStatement();
    connection.prepare(lookUp, "SELECT UsuaNom FROM USUARI WHERE UsuaCod = ? ");
    SQLBindParameter(lookUp, 1, SQL_PARAM_INPUT, SQL_C_SSHORT, SQL_SMALLINT, 3, 0, &user, 0, nullptr);
    SQLBindCol(lookUp, 1, SQL_C_CHAR, name.data(), name.size(), nullptr);

    const odbc::Handle remove = connection.newStatement();
    connection.prepare(remove, "DELETE FROM AUDITO  WHERE AudiFecha = ? AND AudiHora = ?");
    SQLBindParameter(remove, 1, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, &date, 0,
                     nullptr);
    // Without a length pointer, ODBC takes the text up to its closing null, which the fetch has
    // written.
    SQLBindParameter(remove, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 12, 0, time.data(), 0, nullptr);

    select.check(SQLExecute(select));
    for (int counter = 1; select.check(SQLFetch(select));) {
        lookUp.check(SQLExecute(lookUp));
        // A user who is not found is no failure here: the name is fetched only for the cost of the
        // look-up.
        lookUp.check(SQLFetch(lookUp));
        SQLFreeStmt(lookUp, SQL_CLOSE);
        remove.check(SQLExecute(remove));
        // The counter starts at 1 and grows before the test, so the first commit follows 999
        // deletions and the later ones come every 1,000. The loop goes on fetching afterwards, so
        // the rows of select must outlast the transaction.
        if (++counter % 1000 == 0)
            connection.commit();
    }
    // Covers the rows since the last full thousand: of 100,000, the one after the 99,999th. The
    // check for leftover rows uses another connection, which would still see uncommitted
    // deletions.
    connection.commit();
}

} // namespace

int main()
{
    test::TestDatabase database{test::Engine::OwnPostgres};
    odbc::Connection connection{database.connectionString()};
    connection.useTransactions();

    // In turns, so that a busy spell of the machine does not fall on one side alone.
    double ours = std::numeric_limits<double>::max();
    double bare = ours;
    for (int round = 0; round < 2; ++round) {
        ours = std::min(ours, bench::timeOurPurge(database, rows));
        bare = std::min(bare, bench::timeOnFreshTrail(database, rows, [&] { barePurge(connection); }));
    }
    bench::report("purge", ours, bare);
}
