// The audit panel on PostgreSQL, worked by keys and repainted:
// Ctrl+End over 10,000 rows, against a bare ODBC loop that fetches them with the same statement, and the
// first page of a trail of 1,000,000 rows, against that of 1,000 rows.

#include "audit/audit_panel.h"
#include "measure.h"
#include "platform/data/odbc.h"
#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "support/audit_trail.h"
#include "support/console.h"

#include <array>

using namespace vardel;

namespace {

constexpr int rounds = 9;

class Panel : public test::ConsoleParts, public test::ScreenDriver {
public:
    Panel() : ConsoleParts(test::Engine::Postgres) {}

    /// The best time for `keys` on a trail of `stored` rows, which must leave `rows` of them in the grid.
    double time(int stored, const QString& keys, int rows)
    {
        app.db.commit(); // Even a read keeps the table from being truncated until its transaction ends.
        test::fillAuditTrail(database, stored);
        double best = std::numeric_limits<double>::max();
        for (int round = 0; round < rounds; ++round) {
            open([&] { waudito(app, 1); });
            best = std::min(best, bench::milliseconds([&] { press(keys); }));
            if (inspect([](MainWindow& window) {
                    return window.forms().back()->firstGrid()->rows().rowCount();
                }) != rows)
                throw std::runtime_error("the grid did not load its rows");
            press("Esc");
        }
        return best;
    }
};

double timeBareFetch(const QString& connectionString)
{
    odbc::Connection connection{connectionString};
    connection.useTransactions();
    const odbc::Handle select = connection.newStatement();
    connection.prepare(
        select,
        "SELECT T2.UsuaNom, T1.UsuaCod, T1.AudiTexto, T1.LogiWkSt, T1.AudiHora, T1.AudiFecha "
        "FROM (AUDITO T1 LEFT JOIN USUARI T2 ON T2.UsuaCod = T1.UsuaCod) WHERE T1.UsuaCod = 1 "
        "AND T1.AudiFecha >= '1753-01-01' AND T1.AudiHora >= '' "
        "AND T1.AudiTexto COLLATE \"default\" ILIKE '%' AND T1.LogiWkSt COLLATE \"default\" ILIKE '%' "
        "ORDER BY T1.UsuaCod, T1.AudiFecha, T1.AudiHora");
    std::array<std::array<char, 4 * 80 + 1>, 6> cells{};
    std::array<SQLLEN, 6> lengths{};
    for (std::size_t column = 0; column < cells.size(); ++column)
        SQLBindCol(select, column + 1, SQL_C_CHAR, cells[column].data(), cells[column].size(),
                   &lengths[column]);
    return bench::bestOf(rounds, [&] {
        select.check(SQLExecute(select));
        while (select.check(SQLFetch(select))) {
        }
        SQLFreeStmt(select, SQL_CLOSE);
    });
}

int measure()
{
    constexpr int page = 14;
    Panel panel;
    const double wholeList = panel.time(10'000, "Ctrl+End", 10'000);
    bench::report("grid-load", wholeList, timeBareFetch(panel.database.connectionString()));

    const double shortTrail = panel.time(1000, "F5", page);
    bench::report("audit-first-page", panel.time(1'000'000, "F5", page), shortTrail);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::playUser(argc, argv, measure);
}
