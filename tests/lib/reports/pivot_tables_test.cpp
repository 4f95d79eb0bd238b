#include "workbook_fixture.h"

#include "lib/reports/pivot_definitions.h"
#include "platform/values/error.h"

namespace vardel::test {
namespace {

using testing::ElementsAre;

class PivotTables : public WorkbookFixture {
protected:
    PivotTables()
    {
        xbegin();
        xnewatt("zona", 'C', 10);
        xnewatt("vendedor", 'C', 10);
        xnewatt("mes", 'N', 2);
        xnewatt("fecha", 'D', 8);
        xnewatt("importe", 'N', 10, 2);
        xend();
    }

    static void addSales()
    {
        addRecords({{"Sur", "Ana", 1, QDate{2024, 1, 5}, 10},
                    {"Norte", "Ñato", 1, QDate{2024, 1, 5}, 20.5_dec},
                    {"Norte", "Olga", 2, QDate{2024, 2, 1}, 40},
                    {"NORTE", "Olga", 2, QDate{}, -5},
                    {"Este & <>", "Ana", 3, QDate{2024, 2, 1}, 1000}});
    }

    /// The pivot sheets as LibreOffice calculates them, in the order of their names.
    static std::vector<QStringList> calculated(const QString& file)
    {
        std::vector<QStringList> sheets = sheetsByLibreOffice({file}, 0);
        for (QStringList& sheet : sheets)
            sheet.replaceInStrings("\"", "");
        return sheets;
    }
};

TEST_F(PivotTables, LibreOfficeCalculatesEveryKindOfField)
{
    addSales();
    xBeginTable("A", {}, 3);
    xRowField("zona", true);
    xRowField("vendedor");
    xColField("mes", false, 2);
    xDataField("importe");
    xFieldText("vendedor", "Quién");
    xItemText("zona", "Sur", "Austral");
    xItemHidden("zona", "Este & <>");
    xItemHidden("zona", "Oeste");
    xRowField("inexistente");

    xBeginTable("B", {}, 1);
    xPageField("mes");
    xItemHidden("mes", "3");
    xRowField("vendedor");
    xDataField("importe");
    xDataField("importe", 1);
    xDataField("zona", 2);
    xFieldText("Suma de IMPORTE", "Importe");

    xBeginTable("C");
    xRowField("fecha");
    xDataField("importe", 3);
    xItemHidden("fecha", "05/01/24");

    xBeginTable("D", {}, 2);
    xRowField("data");
    xColField("vendedor");
    xDataField("importe", 4);
    xDataField("mes", -4149);

    const QString file = exportWorkbook();
    const auto sheets = calculated(file);
    ASSERT_EQ(sheets.size(), 5);
    EXPECT_THAT(sheets[0].mid(4), ElementsAre("Norte|Ñato||20.50|20.50", "|Olga|35.00||35.00",
                                              "Norte Result||35.00|20.50|55.50", "Sur|Ana||10.00|10.00",
                                              "Sur Result|||10.00|10.00", "Total Result||35.00|30.50|65.50"));
    EXPECT_THAT(sheets[1].mid(5),
                ElementsAre("VENDEDOR|Importe |Promedio de IMPORTE|Cuenta de ZONA", "Ana|10.00|10.00|1",
                            "Ñato|20.50|20.50|1", "Olga|35.00|17.50|2", "Total Result|65.50|16.38|4"));
    EXPECT_THAT(sheets[2].mid(2),
                ElementsAre("FECHA|Máx. de IMPORTE", "01/02/2024|1,000.00", "(empty)|-5.00"));
    EXPECT_THAT(sheets[3].mid(3),
                ElementsAre("Data|Ana|Ñato|Olga|Total Result", "Mín. de IMPORTE|10.00|20.50|-5.00|-5.00",
                            "Producto de MES|3|1|4|12"));

    // The frozen panes, widths and hidden columns rest on foreseeing where those cells come to lie.
    expectFacts(file, {{"A pivot", "A A3:E10 rango_tabla"},
                       {"B pivot", "B A5:D10 rango_tabla"},
                       {"C pivot", "C A3:B5 rango_tabla"},
                       {"D pivot", "D A3:E6 rango_tabla"},
                       {"A frozen", "C5"},
                       {"B frozen", "B7"},
                       {"C frozen", "B4"},
                       {"A field VENDEDOR", "Quién axisRow"},
                       {"A field ZONA", "axisRow defaultSubtotal Sur:Austral"}});
}

TEST_F(PivotTables, TheReportsTextsStandAboveTheTable)
{
    addSales();
    xheader("Empresa");
    xtitle("Ventas");
    xcomment("uno\ndos");
    xcommentOnCell("a\nb", 9, 4);
    xBeginTable("Zonas", {}, 0, {}, 0, 2);
    xRowField("zona");
    xColField("mes");
    xDataField("importe");
    expectFacts(exportWorkbook(), {{"Zonas!B1", "s:Empresa"},
                                   {"Zonas!B3", "s:Ventas"},
                                   {"Zonas!B4", "s:Zonas"},
                                   {"Zonas!B4 look", "Arial 10 bold italic"},
                                   {"Zonas!B6", "s:uno"},
                                   {"Zonas!B7", "s:dos"},
                                   {"Zonas!D10", "s:b"},
                                   {"Zonas grouped", "1 2 3 4 5 6 7 8 9"},
                                   {"Zonas pivot", "Zonas A11:D15 rango_tabla"},
                                   {"Zonas frozen", "B13"}});
}

TEST_F(PivotTables, FormatsAreStoredWithTheTable)
{
    addSales();
    xBeginTable("A", 0);
    xRowField("zona", true, true);
    xRowField("fecha");
    xDataField("importe");
    xDataField("mes", 2);
    xFieldBlankLine("zona", true);
    xNumberFormat("data", "#,##0.00");
    xNumberFormat("mes", "0 \"veces\"");
    xNumberFormat("fecha", "dd-mmm", 1);
    xNumberFormat("importe", "0 \"sin cerrar");
    xNumberFormat("vendedor", "0");
    xFieldAlign("zona", "c");
    xFieldAlign("importe", "i");
    xFieldHidden("fecha");
    xFieldHidden("mes");

    xBeginTable("B");
    xColField("zona");
    xColField("mes");
    xDataField("importe");

    expectFacts(
        exportWorkbook(),
        {{"A autoformat", "4096"},
         {"A field ZONA", "axisRow defaultSubtotal insertPageBreak insertBlankRow"},
         {"A field FECHA", "axisRow"},
         {"A formats", "normal #,##0.00, data1 0 \"veces\", field3 labels dd-mmm, field0 center, data0 left, "
                       "topRight labels left, button labels left"},
         {"A hidden", "B D"},
         {"B formats", "field0 labels left, origin labels FFFFFFFF, topRight labels FFFFFFFF, "
                       "button labels FFFFFFFF, button labels FFFFFFFF"}});
}

TEST_F(PivotTables, SheetsComeInTheOrderOfTheDefinitionsAndFreezeByTheirRowFields)
{
    addSales();
    const QStringList fields{"zona", "vendedor", "mes", "fecha"};
    const auto define = [&](const QString& name, int rowFields, const QString& freeze) {
        xBeginTable(name, {}, 0, freeze);
        for (const QString& field : fields.first(rowFields))
            xRowField(field);
        xDataField("importe");
    };
    define("A", 3, {});
    define("B", 4, {});
    define("datos", 4, "S");
    define({}, 1, "N");
    expectFacts(exportWorkbook("Datos"), {{"sheets", "A,B,Hoja3,Hoja2,Datos"},
                                          {"A frozen", "D4"},
                                          {"B frozen", ""},
                                          {"Hoja3 frozen", "E4"},
                                          {"Hoja2 frozen", ""},
                                          {"Hoja2 pivot", "Tabla dinámica4 A1:B4 rango_tabla"}});
    EXPECT_THAT(user.statusLines.mid(2, 2),
                ElementsAre("Creando tablas dinámicas...", "Creando tabla dinámica 4/4"));
}

TEST_F(PivotTables, DefinitionsNeedRecordsAndLastUntilXuse)
{
    EXPECT_THROW(xRowField("zona"), Error);
    xBeginTable("A");
    xRowField("zona");
    expectFacts(exportWorkbook(), {{"sheets", "Hoja1"}});

    addSales();
    xbegin();
    expectFacts(exportWorkbook(), {{"sheets", "A,Hoja1"}});
    xuse();
    EXPECT_TRUE(pivotDefinitions().empty());
}

} // namespace
} // namespace vardel::test
