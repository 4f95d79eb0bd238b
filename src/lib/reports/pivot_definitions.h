#pragma once

#include "platform/values/value.h"

#include <optional>
#include <vector>

// The pivot tables that the next workbook export builds over the work cursor. They last until xuse.
//
//     xBeginTable("Por sucursal", {}, 3);
//     xRowField("SUCURSAL");
//     xColField("MES");
//     xDataField("IMPORTE");
//     xNumberFormat("data", "#,##0.00");
//
// Every routine but xBeginTable adds an entry to the table begun last, and raises an Error when there is
// none. An entry that names a field or an item which the table lacks is passed over in the building.

namespace vardel {

struct PivotEntry {
    enum class Orientation { Formatting, Row, Column, Page, Data };
    enum class Kind {
        NumberFormat = 1,
        FieldCaption = 2,
        /// For a column field.
        Descending = 2,
        Alignment = 3,
        ItemCaption = 20,
        HiddenItem = 21,
        HiddenField = 22,
        BlankLine = 23,
    };

    QString field;
    Orientation orientation = Orientation::Formatting;
    /// The function code of a data field, a number format, a caption or an alignment letter.
    Value value;
    bool subtotals = false;
    /// A page break, or a blank line, after each item.
    bool flag = false;
    Kind kind = Kind::NumberFormat;
    /// The item's name, or the scope of a number format.
    Value item;
};

struct PivotDefinition {
    QString name;
    int autoFormat = 0;
    int grandTotals = 0;
    QString freeze;
    int autofitRows = 0;
    int headerColumn = 0;
    std::vector<PivotEntry> entries;
};

const std::vector<PivotDefinition>& pivotDefinitions();
/// The part of xuse that forgets them.
void releasePivotDefinitions();

/// Begins a table, which gets a worksheet of its name.
/// `autoFormat`: the spreadsheet's automatic format; none by default.
/// `grandTotals`: 1 of the columns, 2 of the rows, 3 both.
/// `freeze`: S freezes the panes at the data, N does not; empty freezes them with up to three row fields.
/// `autofitRows`: how many rows above the data count for the column widths; 0 stands for 2.
/// `headerColumn`: where the report's texts go; 0 stands for 1.
void xBeginTable(const QString& name = {}, std::optional<int> autoFormat = std::nullopt, int grandTotals = 0,
                 const QString& freeze = {}, int autofitRows = 0, int headerColumn = 0);

/// Any entry, by the numbers of PivotEntry; kind 0 stands for 1.
void xNewField(const QString& field, int orientation, const Value& value = {}, bool subtotals = false,
               bool flag = false, int kind = 0, const Value& item = {});

void xRowField(const QString& field, bool subtotals = false, bool pageBreak = false);
/// `sort` 2 puts the items in descending order.
void xColField(const QString& field, bool subtotals = false, int sort = 0);
void xPageField(const QString& field);
/// `function`: 0 sum, 1 average, 2 count, 3 maximum, 4 minimum, or a spreadsheet's own function code.
void xDataField(const QString& field, int function = 0);

/// For the field "data" it formats the whole data area. `scope`: 0 labels and data, 1 labels, 2 data.
void xNumberFormat(const QString& field, const QString& format, int scope = 0);
void xFieldText(const QString& field, const QString& caption);
void xItemText(const QString& field, const QString& item, const QString& caption);
void xItemHidden(const QString& field, const QString& item);
/// Hides the worksheet columns of the field.
void xFieldHidden(const QString& field);
/// A blank line after each item of a row field.
void xFieldBlankLine(const QString& field, bool blankLine);
/// D or R aligns the field's cells to the right, I or L to the left, C centres them.
void xFieldAlign(const QString& field, const QString& letter);

} // namespace vardel
