/*
 * Collects the pivot tables that a later workbook export builds, in a list kept for the whole
 * program. xBeginTable appends a table, and the routines after it turn their arguments into a
 * PivotEntry that add() appends to the last one. Names are not compared here with the fields of
 * the work cursor. The entries take effect in the order of the calls, when createPivotTables reads
 * the list, and they stay for further workbooks until releasePivotDefinitions empties it.
 */
#include "lib/reports/pivot_definitions.h"

#include "platform/office/pivot/pivot_table.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

using Orientation = PivotEntry::Orientation;
using Kind = PivotEntry::Kind;

std::vector<PivotDefinition>& definitions()
{
    static std::vector<PivotDefinition> tables;
    return tables;
}

void add(PivotEntry entry)
{
    if (definitions().empty())
        throw Error("No se ha iniciado la definición de la tabla dinámica.");
    entry.field = trimBlanks(entry.field);
    // Kind has no member 0. The number arrives through the casts in xNewField and xColField when
    // `kind` or `sort` is left out.
    if (entry.kind == Kind{})
        entry.kind = Kind::NumberFormat;
    definitions().back().entries.push_back(std::move(entry));
}

} // namespace

const std::vector<PivotDefinition>& pivotDefinitions()
{
    return definitions();
}

void releasePivotDefinitions()
{
    definitions().clear();
}

void xBeginTable(const QString& name, std::optional<int> autoFormat, int grandTotals, const QString& freeze,
                 int autofitRows, int headerColumn)
{
    definitions().push_back({.name = trimBlanks(name),
                             .autoFormat = autoFormat.value_or(PivotTable::noAutoFormat),
                             .grandTotals = grandTotals,
                             .freeze = upperCase(trimBlanks(freeze)),
                             .autofitRows = autofitRows > 0 ? autofitRows : 2,
                             .headerColumn = std::max(headerColumn, 1)});
}

void xNewField(const QString& field, int orientation, const Value& value, bool subtotals, bool flag, int kind,
               const Value& item)
{
    // Initialised by position, so the arguments must keep the order of PivotEntry's members.
    add({field, static_cast<Orientation>(orientation), value, subtotals, flag, static_cast<Kind>(kind),
         item});
}

void xRowField(const QString& field, bool subtotals, bool pageBreak)
{
    add({.field = field, .orientation = Orientation::Row, .subtotals = subtotals, .flag = pageBreak});
}

void xColField(const QString& field, bool subtotals, int sort)
{
    // Sort 2 is the number of Kind::Descending. A sort of 0 becomes NumberFormat in add(), which
    // for a column field just means not descending.
    add({.field = field,
         .orientation = Orientation::Column,
         .subtotals = subtotals,
         .kind = static_cast<Kind>(sort)});
}

void xPageField(const QString& field)
{
    add({.field = field, .orientation = Orientation::Page});
}

void xDataField(const QString& field, int function)
{
    static constexpr std::array shortCodes{summary::sum, summary::average, summary::count, summary::maximum,
                                           summary::minimum};
    // 0 to 4 are places in the list, so 1 gives the code of summary::average. A number outside it,
    // such as 5, is kept as the function code itself.
    const bool isShort = function >= 0 && function < std::ssize(shortCodes);
    add({.field = field,
         .orientation = Orientation::Data,
         .value = isShort ? shortCodes[function].code : function});
}

void xNumberFormat(const QString& field, const QString& format, int scope)
{
    add({.field = field, .value = format, .kind = Kind::NumberFormat, .item = scope});
}

void xFieldText(const QString& field, const QString& caption)
{
    add({.field = field, .value = caption, .kind = Kind::FieldCaption});
}

void xItemText(const QString& field, const QString& item, const QString& caption)
{
    add({.field = field, .value = caption, .kind = Kind::ItemCaption, .item = item});
}

void xItemHidden(const QString& field, const QString& item)
{
    add({.field = field, .kind = Kind::HiddenItem, .item = item});
}

void xFieldHidden(const QString& field)
{
    add({.field = field, .kind = Kind::HiddenField});
}

void xFieldBlankLine(const QString& field, bool blankLine)
{
    add({.field = field, .flag = blankLine, .kind = Kind::BlankLine});
}

void xFieldAlign(const QString& field, const QString& letter)
{
    // In capitals, since alignmentNamed compares with capital letters.
    add({.field = field, .value = upperCase(letter), .kind = Kind::Alignment});
}

} // namespace vardel
