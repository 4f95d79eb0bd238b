/*
 * Checks a table in memory: how fields fit values, how names and widths are settled, and how
 * records are ordered, sought and selected by SQL expressions. Most tests start from people(), a
 * fresh table of four records, and refer to records by their numbers, counted from 0 in the order
 * of appending. An index changes the order in which these numbers are listed but not the numbers
 * themselves. Seeking needs an index, and a failed attempt to set one leaves the former in force.
 */
#include "platform/tables/local_table.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/table_holding.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using Records = std::vector<int>;

LocalTable people()
{
    LocalTable table{
        {{"nombre", 'C', 6}, {"codigo", 'N', 3}, {"saldo", 'N', 8, 2}, {"alta", 'D'}, {"activo", 'L'}}};
    // Two records share the code 20 and two differ in name only by case, so ties and comparisons
    // of letters can be told apart.
    table.append({"ana", 20, 0.10_dec, QDate{2024, 3, 15}, true});
    table.append({"Ñandú", 3, 5, QDate{}, false});
    table.append({"Anabel", 20, -7.25_dec, QDate{1999, 12, 31}, true});
    table.append({"ANA", 100, 0, QDate{2024, 3, 16}, false});
    return table;
}

TEST(TableField, FitsValuesOrRefusesThem)
{
    const TableField text{"T", 'C', 4};
    const TableField number{"N", 'N', 5, 2};
    const TableField date{"D", 'D', 8};
    // Decimals give way to the width: 123.45 needs six characters where five are allowed, so it is
    // held as 123.5. In a width of four, -0.55 keeps both decimals, which works only as -.55,
    // without the zero. Texts are filled with blanks or cut.
    const std::tuple<TableField, Value, Value> cases[] = {
        {text, "ab", "ab  "},
        {text, "abcdef", "abcd"},
        {text, {}, "    "},
        {number, 1.005_dec, 1.01_dec},
        {number, 123.45_dec, 123.5_dec},
        {{"N", 'N', 4, 2}, -0.55_dec, -0.55_dec},
        {date, QDateTime{{2024, 3, 15}, {8, 30}}, QDate{2024, 3, 15}},
    };
    for (const auto& [field, given, held] : cases)
        EXPECT_EQ(field.fitted(given), held);

    // Even without decimals this needs six digits, one more than the width. Digits before the
    // point are never dropped, so it is refused.
    EXPECT_THROW(number.fitted(99999.5_dec), Error);
    EXPECT_THROW(number.fitted("1"), Error);
    EXPECT_THROW(text.fitted(1), Error);
}

TEST(LocalTable, RefusesImpossibleFields)
{
    // In turn: no name, a digit in front, a quote in the name, an unknown type, no width, and two
    // decimals that leave no room for the point.
    for (const TableField& field : std::vector<TableField>{
             {"", 'C', 1}, {"1A", 'C', 1}, {"A\"B", 'C', 1}, {"A", 'Z', 1}, {"A", 'C', 0}, {"A", 'N', 2, 2}})
        EXPECT_THROW(LocalTable{{field}}, Error) << field.name.toStdString() << field.type;
}

TEST(LocalTable, NumbersRepeatedNamesWithoutTakingAnotherFieldsName)
{
    const LocalTable table{{{"fecha", 'D'}, {"FECHA", 'D'}, {"Fecha2", 'D'}}};
    // The second field cannot become fecha2, because the third already has that name, so it gets
    // the next free number.
    EXPECT_EQ(table.fieldIndex("fecha3"), 1);
    EXPECT_EQ(table.fieldIndex("fecha2"), 2);
}

TEST(LocalTable, HoldingSizesTheFieldsToTheValues)
{
    const auto table =
        test::tableHolding({"count(*)", "", "nada"}, {{-120, "ab", {}}, {0.125_dec, "abc", {}}});
    // The number field needs four places for -120, one for the point and three for the decimals of
    // 0.125, eight in all. A column with only nulls becomes a text of width 1, and signs not
    // allowed in a name turn into underscores.
    EXPECT_EQ(table.fields(),
              (std::vector<TableField>{{"COUNT___", 'N', 8, 3}, {"X", 'C', 3}, {"NADA", 'C', 1}}));
    EXPECT_EQ(table.record(1), (TableRecord{0.125_dec, "abc", " "}));
}

TEST(LocalTable, OrdersByAnExpression)
{
    // Plain names sort by character code, so capitals come before small letters and Ñ comes last.
    // Equal keys keep the order of their record numbers even when descending: both codes of 20
    // give 0 before 2. An empty date comes first.
    const std::tuple<const char*, bool, Records> cases[] = {
        {"nombre", false, {3, 2, 0, 1}},
        {"codigo", true, {3, 0, 2, 1}},
        {"alta", false, {1, 2, 0, 3}},
        {"-saldo", false, {1, 0, 3, 2}},
        {"upper(nombre) || printf('%3d', 999 - codigo)", false, {3, 0, 2, 1}},
    };
    LocalTable table = people();
    for (const auto& [expression, descending, order] : cases) {
        table.indexOn(expression, descending);
        EXPECT_EQ(table.order(), order) << expression;
    }
}

TEST(LocalTable, KeepsItsIndexThroughChanges)
{
    LocalTable table = people();
    table.indexOn("codigo + 0");
    table.append({"Eva", 4});
    table.setValue(3, 1, 1);
    table.setDeleted(0);
    table.addField({"nota", 'C', 2});
    table.append({"Luz", 2});
    // The codes are now 1, 2, 3, 4 and 20 for records 3, 5, 1, 4 and 2. Record 0, also with code
    // 20, is deleted, so seeking 20 finds record 2.
    EXPECT_EQ(table.order(), (Records{3, 5, 1, 4, 2}));
    EXPECT_EQ(table.seek(20), 2);

    table.clear();
    table.append({"Sol", 7});
    // After clearing, the record numbers start again at 0.
    EXPECT_EQ(table.order(), Records{0});
}

TEST(LocalTable, SeeksInEitherDirection)
{
    LocalTable table = people();
    // Without an index there is nothing to seek in, which is an error and not a search without
    // result.
    EXPECT_THROW(table.seek(1), Error);
    for (const bool descending : {false, true}) {
        table.indexOn("upper(nombre)", descending);
        // A text also matches keys that merely begin with it. Descending, ANABEL comes before both
        // ANAs, so record 2 is met first.
        EXPECT_EQ(table.seek("ANA"), descending ? 2 : 0);
        // Blanks at the end ask for the whole key, so ANABEL no longer matches, and the first of
        // the two ANAs is found in both directions.
        EXPECT_EQ(table.seek("ANA        "), 0);
        EXPECT_EQ(table.seek("ÑANDÚ"), 1);
        EXPECT_EQ(table.seek("B"), std::nullopt);
        table.indexOn("alta", descending);
        EXPECT_EQ(table.seek(QDate{2024, 3, 16}), 3);
        EXPECT_EQ(table.seek(QDate{}), 1);
        table.indexOn("saldo + 0.2", descending);
        // In binary arithmetic 0.1 + 0.2 is not exactly 0.3, so an exact comparison of the stored
        // key would miss this record.
        EXPECT_EQ(table.seek(0.3_dec), 0);
    }
}

TEST(LocalTable, SelectsByACondition)
{
    // An empty condition selects everything. Blanks at the end do not count in comparisons or in
    // LIKE, which also ignores the case of accented letters. The half of 5 is 2.5, so whole
    // amounts are not divided as integers. A comment at the end must not swallow what follows the
    // condition.
    const std::pair<const char*, int> cases[] = {
        {"", 4},
        {"activo", 2},
        {"nombre = 'ana '", 1},
        {"upper(nombre) = 'ANA'", 2},
        {"nombre like '%NDÚ'", 1},
        {"saldo / 2 = 2.5", 1},
        {"alta = ''", 1},
        {"alta >= '2024-03-15' and not activo", 1},
        {"codigo in (3, 100) -- comment", 2},
    };
    for (const auto& [condition, count] : cases)
        EXPECT_EQ(people().select(condition).recordCount(), count) << condition;
}

TEST(LocalTable, RefusesBadExpressionsAndKeepsItsOrder)
{
    LocalTable table = people();
    table.indexOn("codigo");
    // Besides plain mistakes, the list has expressions that close the surrounding parenthesis, add
    // a statement, leave a parameter open, ask for a huge value or recurse without end. Each must
    // raise an Error, and the last must not hang.
    for (const char* expression :
         {"", "nadie", "codigo +", "1), (2", "1); select (2", "?9", "zeroblob(900000000)",
          "(with recursive n(i) as (select 1 union all select i from n) select max(i) from n)"})
        EXPECT_THROW(table.indexOn(expression), Error) << expression;
    EXPECT_THROW(table.select("nombre"), Error);
    // This is still the order by codigo set before the failures: 3, 20, 20, 100.
    EXPECT_EQ(table.order(), (Records{1, 0, 2, 3}));
}

} // namespace
} // namespace vardel
