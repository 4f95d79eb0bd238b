/*
 * Builds worksheets with pivot tables from the collected definitions, all over one shared cache.
 * For a definition, createPivotTables applies the entries to a new PivotTable, adds the heading
 * formats, writes the report's texts on a fresh sheet and places the table at the first free row
 * beneath them. Column widths, hidden columns and frozen panes come last, because they depend on
 * the layout of the complete table and on that row.
 */
#include "lib/reports/pivot_sheets.h"

#include "lib/reports/pivot_definitions.h"
#include "lib/reports/report_texts.h"
#include "lib/text/formatting.h"
#include "platform/host/messages.h"
#include "platform/office/pivot/pivot_layout.h"
#include "platform/office/workbook/workbook.h"

namespace vardel {
namespace {

using Orientation = PivotEntry::Orientation;
using Kind = PivotEntry::Kind;
using Scope = PivotArea::Scope;

constexpr int mostRowFieldsFrozen = 3;

// Whatever is not a number counts as 0, which as a scope stands for labels and data.
int codeIn(const Value& value)
{
    return value.type() == ValueType::Number ? value.integer() : 0;
}

// General stands for an unknown letter, and applyFormatting then adds no format.
Alignment alignmentNamed(const QString& letter)
{
    if (letter.startsWith(u'D') || letter.startsWith(u'R'))
        return Alignment::Right;
    if (letter.startsWith(u'I') || letter.startsWith(u'L'))
        return Alignment::Left;
    return letter.startsWith(u'C') ? Alignment::Centre : Alignment::General;
}

void applyFormatting(PivotTable& table, const PivotEntry& entry)
{
    const QString text = entry.value.toString();
    switch (entry.kind) {
    case Kind::NumberFormat:
        if (const auto area = table.select(entry.field, static_cast<Scope>(codeIn(entry.item))))
            table.setNumberFormat(*area, text);
        break;
    case Kind::Alignment:
        if (const auto area = table.select(entry.field); area && alignmentNamed(text) != Alignment::General)
            table.formats.push_back({.area = *area, .alignment = alignmentNamed(text)});
        break;
    case Kind::FieldCaption:
        table.setCaption(entry.field, text);
        break;
    case Kind::ItemCaption:
        table.setItemCaption(entry.field, entry.item.toString(), text);
        break;
    case Kind::HiddenItem:
        table.hideItem(entry.field, entry.item.toString());
        break;
    case Kind::BlankLine:
        if (PivotField* field = table.field(entry.field))
            field->blankLineAfterItem = entry.flag;
        break;
    case Kind::HiddenField: // Its columns are known only when the table is complete.
        break;
    }
}

void apply(PivotTable& table, const PivotEntry& entry)
{
    PivotField* field = table.field(entry.field);
    switch (entry.orientation) {
    case Orientation::Row:
        table.place(entry.field, PivotAxis::Rows);
        if (field) {
            field->subtotals = entry.subtotals;
            field->pageBreakAfterItem = entry.flag;
        }
        break;
    case Orientation::Column:
        table.place(entry.field, PivotAxis::Columns);
        if (field) {
            field->subtotals = entry.subtotals;
            // Descending shares the number 2 with FieldCaption; the entry's orientation tells
            // which of them is meant.
            field->descending = entry.kind == Kind::Descending;
        }
        break;
    case Orientation::Page:
        table.place(entry.field, PivotAxis::Pages);
        break;
    case Orientation::Data:
        table.addDataField(entry.field, codeIn(entry.value));
        break;
    case Orientation::Formatting:
        applyFormatting(table, entry);
        break;
    }
}

// Counts the fields on the axis without the one that stands for the data captions, which is no
// field of the source.
int sourceFieldsOn(const PivotTable& table, PivotAxis axis)
{
    std::vector<int> fields = table.fieldsOn(axis);
    std::erase(fields, PivotTable::dataCaptionsField);
    return static_cast<int>(fields.size());
}

/// Aligns the row two above the data to the left and, in a table with column fields, blanks the label row
/// out.
void tidyHeadings(PivotTable& table)
{
    const std::vector<int> columnFields = table.fieldsOn(PivotAxis::Columns);
    if (columnFields.empty())
        return;
    // The rest of the label row and the buttons of the column fields, gathered once because they
    // may be both aligned and hidden below.
    std::vector<PivotArea> aboveData{{PivotArea::Kind::RestOfLabelRow, 0, Scope::Labels}};
    for (const int field : columnFields)
        aboveData.push_back({PivotArea::Kind::Field, field, Scope::Button});

    // With several column fields the row to align holds the items of the last but one: of three
    // fields, the one at index 1. With a single field it is the label row itself.
    if (columnFields.size() > 1) {
        const PivotArea items{PivotArea::Kind::Field, columnFields[columnFields.size() - 2], Scope::Labels};
        table.formats.push_back({.area = items, .alignment = Alignment::Left});
    } else {
        for (const PivotArea& area : aboveData)
            table.formats.push_back({.area = area, .alignment = Alignment::Left});
    }

    // When the data captions stand alone on the column axis, the label row stays visible.
    if (sourceFieldsOn(table, PivotAxis::Columns) == 0)
        return;
    table.formats.push_back({.area = {PivotArea::Kind::Corner, 0, Scope::Labels}, .invisible = true});
    for (const PivotArea& area : aboveData)
        table.formats.push_back({.area = area, .invisible = true});
}

void arrangeSheet(Worksheet& sheet, const PivotTable& table, const PivotDefinition& definition, int topRow)
{
    const PivotLayout layout{table, topRow};
    // Leaves out the empty row that ends the texts: a header alone gives topRow 3, and so 1
    // grouped row. Without texts topRow is 1, and the limit turns -1 into 0.
    sheet.view.groupedRows = std::max(topRow - 2, 0);
    // With the data starting in row 8 and autofitRows 2, row 6 is the first that counts for the
    // widths.
    layout.fitColumns(sheet, layout.firstDataCell().row - definition.autofitRows);
    for (const PivotEntry& entry : definition.entries) {
        if (entry.orientation != Orientation::Formatting || entry.kind != Kind::HiddenField)
            continue;
        if (const auto area = table.select(entry.field)) {
            const std::vector<int> columns = layout.columnsOf(*area);
            sheet.view.hiddenColumns.insert(columns.begin(), columns.end());
        }
    }
    // An empty `freeze` leaves the choice to the number of row fields: 3 still freeze the panes, 4
    // do not. Otherwise S freezes them and other text does not.
    if (definition.freeze.isEmpty() ? sourceFieldsOn(table, PivotAxis::Rows) <= mostRowFieldsFrozen
                                    : definition.freeze == "S")
        sheet.view.frozenAt = layout.firstDataCell();
}

} // namespace

void createPivotTables(Workbook& workbook, const std::shared_ptr<PivotCache>& cache)
{
    const std::vector<PivotDefinition>& definitions = pivotDefinitions();
    // A new sheet goes in front of the others, so the last definition is built first: of A, B and
    // C, C is made first and A ends up in front. `number` counts from 1, which also lets the
    // unsigned loop stop at 0.
    for (auto number = definitions.size(); number > 0; --number) {
        const PivotDefinition& definition = definitions[number - 1];
        messages().status("Creando tabla dinámica " + strx(number, 2) + u'/' + strx(definitions.size(), 2));

        PivotTable table{cache};
        // The fallback takes the place in the list, not the order of building, so the first
        // definition gives "Tabla dinámica1".
        table.name = definition.name.isEmpty() ? QString("Tabla dinámica%1").arg(number) : definition.name;
        table.autoFormat = definition.autoFormat;
        table.columnGrandTotals = definition.grandTotals == 1 || definition.grandTotals == 3;
        table.rowGrandTotals = definition.grandTotals == 2 || definition.grandTotals == 3;
        for (const PivotEntry& entry : definition.entries)
            apply(table, entry);
        // Needs the final column axis, so it must follow the loop over the entries.
        tidyHeadings(table);

        Worksheet& sheet = workbook.addSheetInFront();
        workbook.renameSheet(sheet, definition.name);
        const int topRow =
            writeReportTexts(sheet, reportDefinition(), definition.headerColumn, definition.name);
        // Reads the table, so it must come before the move below. The workbook is then given the
        // sheet's address, which has to stay valid while further sheets are added.
        arrangeSheet(sheet, table, definition, topRow);
        workbook.addPivotTable({std::move(table), &sheet, topRow});
    }
}

} // namespace vardel
