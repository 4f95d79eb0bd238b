/*
 * Holds the texts, columns and options of the report in one optional, empty at first. xbegin fills
 * it, and the other setters go through begun(), which raises an Error while it is empty; readers
 * get an empty definition instead. Columns are kept in the order of the xnewatt calls, which has
 * to match the fields of the work cursor, because the workbook looks them up by position.
 */
#include "lib/reports/report_definition.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

std::optional<ReportDefinition>& current()
{
    static std::optional<ReportDefinition> definition;
    return definition;
}

ReportDefinition& begun()
{
    if (!current())
        throw Error("No se ha iniciado la definición del reporte.");
    return *current();
}

// An empty or unknown name gives no totals row.
TotalsPosition positionNamed(const QString& name)
{
    if (name.startsWith(u'C', Qt::CaseInsensitive))
        return TotalsPosition::AboveTitles;
    return name.startsWith(u'P', Qt::CaseInsensitive) ? TotalsPosition::UnderData : TotalsPosition::None;
}

TotalOperation operationNamed(const QString& name)
{
    if (isBlank(name))
        return TotalOperation::None;
    return name.startsWith(u'P', Qt::CaseInsensitive) ? TotalOperation::Average : TotalOperation::Sum;
}

QString numberFormatFor(std::optional<int> decimals)
{
    // An unset number gives "0", 0 gives "#,##0" and 2 gives "#,##0.00".
    if (!decimals)
        return "0";
    return *decimals > 0 ? "#,##0." + QString(*decimals, u'0') : "#,##0";
}

} // namespace

const ReportDefinition& reportDefinition()
{
    // Static, so that the reference returned stays valid after the call.
    static const ReportDefinition empty;
    return current() ? *current() : empty;
}

void xbegin(bool valuePair, const QString& totalsPosition)
{
    current() = ReportDefinition{.totals = positionNamed(totalsPosition), .valuePair = valuePair};
}

void xheader(const QString& text)
{
    begun().header = text;
}

void xtitle(const QString& text)
{
    begun().title = text;
}

void xcomment(const QString& text)
{
    begun().comment = text;
}

void xcommentOnCell(const QString& text, int row, int column)
{
    begun().cellComment = {text, row, column};
}

void xfoot(const QString& text)
{
    begun().footer = text;
}

void xnewatt(const QString& name, char type, int width, std::optional<int> decimals, const QString& total,
             bool freeze)
{
    const TableField field = checkedField({name, type, width, decimals.value_or(0)});
    // The format is chosen by `decimals` and not by field.decimals, where value_or(0) has made an
    // unset number and 0 alike.
    begun().columns.push_back({.field = field,
                               .total = operationNamed(total),
                               .freeze = freeze,
                               .numberFormat = field.type == 'N' ? numberFormatFor(decimals) : QString{}});
}

void requireReportBegun()
{
    begun();
}

void releaseReportDefinition()
{
    current().reset();
}

} // namespace vardel
