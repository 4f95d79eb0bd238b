/*
 * Describes five selection lists, each with its query, filter fields and grid, and runs them in a
 * SelectionPanel. choose() gives the picked row or nothing, and the caller's variable is written
 * only when there is a row, so leaving without a choice keeps its old value. The parameter columns
 * of a query stand in the order of its ? marks, and a change to one needs the same change to the
 * other.
 */
#include "picklists/lists.h"

#include "common/columns.h"
#include "picklists/selection_panel.h"

namespace vardel {
namespace {

using Role = ListField::Role;
using AddButton = SelectionDefinition::AddButton;
using namespace col;

constexpr int fetchSize = 9;

// The queries that go with this field compare the code with >=, so 20 leaves out the codes below
// 20.
ListField fromCode(const char* name)
{
    return {name, "Código >=", Role::Value, mask::digits(3)};
}

// Goes with a `like ?` condition. The width passed equals that of the name column in the same
// list's grid: 10, 25 or 30.
ListField namePrefix(const char* name, int width)
{
    return {name, "Nombre : :", Role::Prefix, mask::upper(width)};
}

} // namespace

void wselpues(App& app, QString& workstation)
{
    // The selected columns and the parameters are separate lists: WkStDesc is selected first, but
    // the first ? takes LogiWkSt. The add action holds `app` by reference, so the definition must
    // not outlive this call.
    const SelectionDefinition list{
        .form = "CW441",
        .caption = "Seleccionar Puesto",
        .program = "WSelPues",
        .programField = "CW441V21",
        .helpTopic = 262585,
        .rows = selectFrom("W04412", "LOGIN", {WkStDesc, LogiWkSt},
                           "WITH (NOLOCK) WHERE [LogiWkSt] like ? and [WkStDesc] like ? ORDER BY [LogiWkSt] ",
                           {LogiWkSt, WkStDesc}, fetchSize),
        .fields = {{"CW441V17", "Código  ::", Role::Prefix, mask::text(10)},
                   {"CW441V16", "Nombre ::", Role::Prefix, mask::text(30)}},
        .grid = {"CW441S14",
                 {{" Puesto ", LogiWkSt, mask::text(10)}, {" Descripción ", WkStDesc, mask::text(30)}}},
        .add = [&app] { app.screens.tlogin(); },
    };
    // The row is read by column, so LogiWkSt has to stay among the selected columns.
    if (const auto row = SelectionPanel{app, list}.choose())
        workstation = (*row)[LogiWkSt].text();
}

void wselusua(App& app, int& user)
{
    // Not among the selected columns: it describes the one-character parameter that the query
    // compares with 'A' and 'B'.
    constexpr Column status{"Estado", SqlType::Char, 1};
    // Three fields serve four parameters, since the status is compared twice. Rows dated 17530101
    // pass unless the status is 'B', and rows with another date pass unless it is 'A'. So "A"
    // lists the first kind, "B" the second, and "T", which equals neither letter, lists both.
    const SelectionDefinition list{
        .form = "CW442",
        .caption = "Seleccionar Usuario",
        .program = "WSelUsua",
        .programField = "CW442V22",
        .helpTopic = 262586,
        .rows = selectFrom("W04422", "USUARI", {UsuaFecBaj, UsuaNom, UsuaCod},
                           "WITH (NOLOCK) WHERE ([UsuaCod] >= ?) AND ([UsuaNom] like ?) AND "
                           "(( ([UsuaFecBaj] = convert( DATETIME, '17530101', 112 )) and ? <> 'B') or "
                           "( Not ([UsuaFecBaj] = convert( DATETIME, '17530101', 112 )) and ? <> 'A')) "
                           "ORDER BY [UsuaCod] ",
                           {UsuaCod, UsuaNom, status, status}, fetchSize),
        .fields = {fromCode("CW442V16"),
                   namePrefix("CW442V17", 10),
                   {.name = "CW442V19",
                    .role = Role::Status,
                    .choices = {{"A", "Activos"}, {"B", "Bajas"}, {"T", "Todos"}}}},
        .grid = {"CW442S14",
                 {{" Código ", UsuaCod, mask::digits(3)}, {" Nombre Usuario ", UsuaNom, mask::upper(10)}}},
        .addButton = AddButton::Hidden,
    };
    if (const auto row = SelectionPanel{app, list}.choose())
        user = (*row)[UsuaCod].integer();
}

void wselsucu(App& app, int& branch)
{
    // Both filters must hold: with 5 as the code, a branch appears only if its code is 5 or more
    // and its name matches as well.
    const SelectionDefinition list{
        .form = "CW34",
        .caption = "Seleccionar Sucursal",
        .program = "WSelSucu",
        .programField = "CW34V22",
        .helpTopic = 262178,
        .rows = selectFrom("W00342", "SUCU", {SucuNom, SucuCod},
                           "WITH (NOLOCK) WHERE ([SucuCod] >= ?) AND ([SucuNom] like ?) ORDER BY [SucuCod] ",
                           {SucuCod, SucuNom}, fetchSize),
        .fields = {fromCode("CW34V17"), namePrefix("CW34V16", 25)},
        .grid = {.name = "CW34S14",
                 .columns =
                     {{.caption = " Cód. ", .value = SucuCod, .mask = mask::digits(3), .helpTopic = 327855},
                      {" Nombre Sucursal ", SucuNom, mask::upper(25)}},
                 .visibleRows = 10},
        .add = [&app] { app.screens.tsucurs(0, TrnMode::INS); },
    };
    if (const auto row = SelectionPanel{app, list}.choose())
        branch = (*row)[SucuCod].integer();
}

// The code it gives can be passed to wselescalon() as `scale`, whose query compares it with the
// same EscaCod.
void wselesca(App& app, int& scale)
{
    const SelectionDefinition list{
        .form = "CW2536",
        .caption = "Seleccionar Escala",
        .program = "WSelEsca",
        .programField = "CW2536V21",
        .helpTopic = 264680,
        .rows = selectFrom("W25362", "ESCALA", {EscaDes, EscaCod},
                           "WITH (NOLOCK) WHERE ([EscaCod] >= ?) AND ([EscaDes] like ?) ORDER BY [EscaCod] ",
                           {EscaCod, EscaDes}, fetchSize),
        .fields = {fromCode("CW2536V16"), namePrefix("CW2536V17", 30)},
        .grid = {"CW2536S14",
                 {{" Cod ", EscaCod, mask::digits(4)}, {" Descripción ", EscaDes, mask::text(30)}}},
        .add = [&app] { app.screens.tescala(0); },
    };
    if (const auto row = SelectionPanel{app, list}.choose())
        scale = (*row)[EscaCod].integer();
}

// Lists the steps of one scale. `scale` is the value of the first field, the only one that
// filters, and a scale without steps gives an empty list. The inner join also leaves out steps
// whose scale is not in ESCALA.
void wselescalon(App& app, int scale, Decimal& step)
{
    // The query is written out because it joins two tables: EscaDes comes from ESCALA and fills
    // the heading, the other columns come from ESCALON. The column list must follow the order of
    // the SELECT.
    const SelectionDefinition list{
        .form = "CW2537",
        .caption = "Sel Escalon",
        .program = "WSelEscalon",
        .programField = "CW2537V21",
        .helpTopic = 264681,
        .rows = {"W25372",
                 "SELECT T1.[EscaCod], T2.[EscaDes], T1.[EscaPct], T1.[Escalon] FROM ([ESCALON] T1"
                 " WITH (NOLOCK) INNER JOIN [ESCALA] T2 WITH (NOLOCK) ON T2.[EscaCod] = T1.[EscaCod])"
                 " WHERE T1.[EscaCod] = ? ORDER BY T1.[EscaCod] ",
                 {EscaCod},
                 {EscaCod, EscaDes, EscaPct, Escalon},
                 8},
        .fields = {{"CW2537A3248", "Escala", Role::Value, mask::digits(4), scale},
                   {.name = "CW2537A3244", .role = Role::Heading, .mask = mask::text(30), .column = EscaDes}},
        .grid = {"CW2537S12",
                 {{" Escalon ", Escalon, mask::digits(7, 2)}, {" % ", EscaPct, mask::digits(2, 2)}},
                 8},
        .addButton = AddButton::Idle,
    };
    // Read as a Decimal, since the grid shows steps with two decimals that an integer would lose.
    if (const auto row = SelectionPanel{app, list}.choose())
        step = (*row)[Escalon].number();
}

} // namespace vardel
