#include "lib/reports/free_workbook.h"

#include "lib/reports/report_workbook.h"
#include "platform/office/workbook/workbook.h"
#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/error.h"

namespace vardel {
namespace {

std::optional<Workbook>& oleapp()
{
    static std::optional<Workbook> workbook;
    return workbook;
}

Workbook& created()
{
    if (!oleapp())
        throw Error("No se ha creado el libro de Microsoft Excel.");
    return *oleapp();
}

} // namespace

void xcreate()
{
    oleapp().emplace();
}

void xceldas(int row, int column, const Value& value)
{
    Worksheet& sheet = created().firstSheet();
    if (isDate(value) && value.isEmpty())
        return;
    sheet.write({row, column}, value);
    // A text may run over into the next cell, but a date in a narrow column shows as "###".
    if (isDate(value))
        sheet.fitColumns({{row, column}, {row, column}});
}

void xshow()
{
    showWorkbook(created());
}

void xquit()
{
    oleapp().reset();
}

} // namespace vardel
