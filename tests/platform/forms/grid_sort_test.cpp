/*
 * Sorts a grid by clicks on its headers and compares the cells shown with the expected order in
 * both directions. The fixture builds the rows and opens the form, whose grid loads them; column()
 * then reads one column back from the screen, so the tests see the texts as the masks write them.
 */
#include "platform/forms/form.h"
#include "platform/forms/grids/work_grid.h"
#include "support/console.h"

namespace vardel::test {
namespace {

/// A list of names as the grid shows them in capitals, with a number and a date.
class Names : public Form {
public:
    explicit Names(std::vector<Row> rows)
        : Form({.name = "Names",
                .caption = "Nombres",
                .program = "Names",
                .programField = "Pgmname",
                .settings = decimalComma})
    {
        auto& grid = add<WorkGrid>("names", GridDefinition{"names",
                                                           {{" Nombre ", "name", mask::upper(20)},
                                                            {" Importe ", "amount", mask::digits(5, 2)},
                                                            {" Fecha ", "date", mask::longDate}}});
        frame().addWide(grid);
        // The loader hands over one row for each call and an empty optional at the end. It owns
        // the rows and its position in them, and is mutable because the position moves.
        grid.load([rows = std::move(rows), next = std::size_t{0}]() mutable -> std::optional<Row> {
            return next < rows.size() ? std::optional<Row>{rows[next++]} : std::nullopt;
        });
    }
};

class GridSort : public testing::Test, public ScreenDriver {
protected:
    GridSort()
    {
        // The names mix capitals, accents and trailing blanks, and avila comes with and without
        // its accent. One date is empty and one amount negative.
        const std::tuple<const char*, Decimal, QDate> names[] = {
            {"zapata", 10, {2026, 1, 2}}, {"Ñandú", 9.5_dec, {2025, 12, 31}},
            {"Álvarez  ", 100, {}},       {"Nuñez", 0.25_dec, {1999, 7, 1}},
            {"ocampo", 2, {2026, 1, 10}}, {"ABAD", 1000, {1940, 3, 5}},
            {"Ávila", -3, {2026, 1, 1}},  {"avila", 20, {2000, 2, 29}},
        };
        std::vector<Row> rows;
        for (const auto& [name, amount, date] : names)
            rows.push_back(Row{{"name", QString{name}}, {"amount", amount}, {"date", date}});
        open([rows] { Names{rows}.run(); });
    }
    QStringList column(int number)
    {
        QStringList cells;
        // A row comes as its cells joined by |, so section() picks the one with this number,
        // counted from 0.
        for (const QString& row : rows())
            cells << row.section(u'|', number, number);
        return cells;
    }
};

TEST_F(GridSort, TextsGoAsTheyAreReadAndNumbersAndDatesByValue)
{
    // As text, "100,00" would come before "2,00" and 01/01/2026 before 05/03/1940. By character
    // code Á would follow Z; here it sorts with A, the plain AVILA goes before ÁVILA, and Ñ comes
    // after N. The empty date goes first.
    const std::pair<int, QStringList> sorted[] = {
        {0, list("ABAD", "ÁLVAREZ", "AVILA", "ÁVILA", "NUÑEZ", "ÑANDÚ", "OCAMPO", "ZAPATA")},
        {1, list("-3,00", "0,25", "2,00", "9,50", "10,00", "20,00", "100,00", "1000,00")},
        {2, list("  /  /    ", "05/03/1940", "01/07/1999", "29/02/2000", "31/12/2025", "01/01/2026",
                 "02/01/2026", "10/01/2026")},
    };
    for (const auto& [number, ascending] : sorted) {
        clickHeader(number);
        EXPECT_EQ(column(number), ascending) << "column " << number;
        // The row that was current may have moved with the sort; the current one is now the first.
        EXPECT_EQ(currentRow(), 0);
        // A second click on the same header turns the order round, so the exact reverse of the
        // list is expected.
        clickHeader(number);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        EXPECT_EQ(column(number), descending) << "column " << number;
    }
}

} // namespace
} // namespace vardel::test
