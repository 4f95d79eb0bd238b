#pragma once

#include "platform/tables/table_field.h"

// What a report shows beside the records of the work cursor. There is one for the whole program: xbegin
// starts it and xuse (work_cursor.h) releases it. Outside that span the routines that set it raise an Error.

namespace vardel {

enum class TotalsPosition { None, AboveTitles, UnderData };
enum class TotalOperation { None, Sum, Average };

struct ReportColumn {
    TableField field;
    TotalOperation total = TotalOperation::None;
    /// Ends the frozen columns of a workbook.
    bool freeze = false;
    /// For a workbook's cells; only a column of type N has one.
    QString numberFormat;
};

struct ReportDefinition {
    /// Lines written from a cell downwards; rows and columns count from 1.
    struct CellComment {
        QString text;
        int row = 0;
        int column = 0;
    };

    /// In the order of the work cursor's fields. A cursor that came from a file or a query may have none.
    std::vector<ReportColumn> columns;
    QString header;
    QString title;
    QString comment;
    CellComment cellComment;
    QString footer;
    TotalsPosition totals = TotalsPosition::None;
    /// The last two fields are shown as one column "Valor".
    bool valuePair = false;
};

/// The definition in force; an empty one when no report has been begun.
const ReportDefinition& reportDefinition();

/// Starts a definition, in place of any earlier one. `totalsPosition` begins with C for a totals row above
/// the column titles, with P for one under the data.
void xbegin(bool valuePair = false, const QString& totalsPosition = {});

void xheader(const QString& text);
void xtitle(const QString& text);
void xcomment(const QString& text);
void xcommentOnCell(const QString& text, int row, int column);
void xfoot(const QString& text);

/// Defines the next column. A number without `decimals` is shown without thousands separators.
/// `total` is P for an average, empty for none, and anything else (S) for a sum.
void xnewatt(const QString& name, char type, int width, std::optional<int> decimals = std::nullopt,
             const QString& total = {}, bool freeze = false);

/// For the work cursor's routines: raises an Error unless a report has been begun.
void requireReportBegun();
/// The part of xuse that forgets the definition.
void releaseReportDefinition();

} // namespace vardel
