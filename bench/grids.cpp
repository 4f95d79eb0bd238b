// The audit panel on PostgreSQL, worked by keys and repainted:
// Ctrl+End over 10,000 rows, against a bare ODBC loop that fetches them with the same statement, and the
// first page of a trail of 1,000,000 rows, against that of 1,000 rows.

#include "audit/audit_panel.h"
#include "measure.h"
#include "platform/data/odbc.h"
#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "support/console.h"

#include <array>

using namespace vardel;

namespace {

constexpr int rounds = 9;

class Panel : public test::ConsoleParts, public test::ScreenDriver {
public:
    Panel() : ConsoleParts(test::Engine::Postgres) { database.run("DELETE FROM AUDITO"); }

    void fillTrail(int user, int rows)
    {
        database.run(
            QString("INSERT INTO AUDITO (AudiFecha, AudiHora, UsuaCod, LogiWkSt, AudiTexto) "
                    "SELECT timestamp '2020-01-01' + i / 1000 * interval '1 day', '%1:' || i, %1, 'CAJA1', "
                    "'Modificó el precio del artículo ' || i FROM generate_series(1, %2) i")
                .arg(user)
                .arg(rows));
        database.run("ANALYZE AUDITO");
    }

    /// The best time for `keys` on a user's trail, which must leave that many rows in the grid.
    double time(int user, const QString& keys, int rows)
    {
        double best = std::numeric_limits<double>::max();
        for (int round = 0; round < rounds; ++round) {
            open([&] { waudito(app, user); });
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

double timeBareFetch(const QString& connectionString, int user)
{
    odbc::Connection connection{connectionString};
    connection.useTransactions();
    const odbc::Handle select = connection.newStatement();
    connection.prepare(
        select,
        QString(
            "SELECT T2.UsuaNom, T1.UsuaCod, T1.AudiTexto, T1.LogiWkSt, T1.AudiHora, T1.AudiFecha "
            "FROM (AUDITO T1 LEFT JOIN USUARI T2 ON T2.UsuaCod = T1.UsuaCod) WHERE T1.UsuaCod = %1 "
            "AND T1.AudiFecha >= '1753-01-01' AND T1.AudiHora >= '' "
            "AND T1.AudiTexto COLLATE \"default\" ILIKE '%' AND T1.LogiWkSt COLLATE \"default\" ILIKE '%' "
            "ORDER BY T1.UsuaCod, T1.AudiFecha, T1.AudiHora")
            .arg(user));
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
    panel.fillTrail(2, 1000);
    const double shortTrail = panel.time(2, "F5", page);

    panel.fillTrail(3, 10'000);
    bench::report("grid-load", panel.time(3, "Ctrl+End", 10'000),
                  timeBareFetch(panel.database.connectionString(), 3));

    panel.fillTrail(4, 1'000'000);
    bench::report("audit-first-page", panel.time(4, "F5", page), shortTrail);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return test::playUser(argc, argv, measure);
}
