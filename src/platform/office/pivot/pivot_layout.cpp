/*
 * Predicts which cells a pivot table will cover and how wide its columns must be, without
 * calculating any of its values. The constructor filters the records, then expands the fields of
 * each axis into lines, one for each row or column of the data area; the other methods turn those
 * lines into sheet positions. addLines does the expansion by recursion, one field a level, and
 * addTotals puts in subtotals and grand totals. The items of each field on an axis must have been
 * collected in the cache before a layout is built.
 */
#include "platform/office/pivot/pivot_layout.h"

#include "platform/office/workbook/cell_width.h"

#include <span>

namespace vardel {
namespace {

std::vector<int> visibleRecords(const PivotTable& table)
{
    const auto isVisible = [&](int record) {
        for (int field = 0; field < std::ssize(table.fields()); ++field) {
            // The axis test has to come first: a field on no axis may have no collected items, and
            // the pointer is used unchecked.
            if (table.axisOf(field) && table.fields()[field].hiddenItems.contains(
                                           table.cache().collectedItems(field)->ofRecord[record]))
                return false;
        }
        return true;
    };
    std::vector<int> records;
    for (int record = 0; record < table.cache().recordCount(); ++record) {
        if (isVisible(record))
            records.push_back(record);
    }
    return records;
}

bool hasDataCaptions(std::span<const int> fields)
{
    return std::find(fields.begin(), fields.end(), PivotTable::dataCaptionsField) != fields.end();
}

bool hasSourceField(std::span<const int> fields)
{
    // The marker for the data captions does not count as a source field: an axis with only the
    // marker gives false, one with the marker and field 3 gives true.
    return std::ssize(fields) > (hasDataCaptions(fields) ? 1 : 0);
}

int atLeastOne(std::size_t count)
{
    return std::max(static_cast<int>(count), 1);
}

} // namespace

PivotLayout::PivotLayout(const PivotTable& table, int topRow)
    : m_table(table),
      m_rowFields(table.fieldsOn(PivotAxis::Rows)),
      m_columnFields(table.fieldsOn(PivotAxis::Columns)),
      m_labelRow(topRow)
{
    // The page fields take one row each and an empty row follows: with topRow 1 and two of them,
    // the label row is 4.
    if (const auto pages = table.fieldsOn(PivotAxis::Pages); !pages.empty())
        m_labelRow += static_cast<int>(pages.size()) + 1;
    const std::vector<int> records = visibleRecords(table);
    // linesOf reads the field lists and the table, so those members must be set by now.
    m_rows = linesOf(PivotAxis::Rows, records);
    m_columns = linesOf(PivotAxis::Columns, records);
}

CellAddress PivotLayout::firstDataCell() const
{
    // A lone data field under column fields keeps a column for its label even without row fields.
    const bool labelColumn = !m_columnFields.empty() && m_table.dataFields().size() == 1;
    // With label row 4, one column field and two row fields, the data starts at row 6, column 3.
    // Without column fields it starts right below the label row.
    return {m_labelRow + 1 + static_cast<int>(m_columnFields.size()),
            1 + std::max(static_cast<int>(m_rowFields.size()), labelColumn ? 1 : 0)};
}

CellRange PivotLayout::range() const
{
    const CellAddress data = firstDataCell();
    // The buttons of the column fields may reach further than the data.
    const int columns = atLeastOne(std::max(m_columns.size(), m_columnFields.size()));
    // For data from row 6, column 3 with 5 row lines and 4 column lines, the last cell is row 10,
    // column 6. The limits of a worksheet cut off what would reach beyond them.
    return {{m_labelRow, 1},
            {std::min(data.row + atLeastOne(m_rows.size()) - 1, Worksheet::maxRows),
             std::min(data.column + columns - 1, Worksheet::maxColumns)}};
}

std::vector<int> PivotLayout::columnsOf(const PivotArea& area) const
{
    // Page and row fields have a fixed column each; what remains is looked up among the lines of
    // the data area.
    const bool isField = area.kind == PivotArea::Kind::Field;
    if (isField && m_table.axisOf(area.index) == PivotAxis::Pages)
        return {2};
    if (isField && m_table.axisOf(area.index) == PivotAxis::Rows)
        return {1 + static_cast<int>(std::find(m_rowFields.begin(), m_rowFields.end(), area.index) -
                                     m_rowFields.begin())};

    std::vector<int> columns;
    int column = firstDataCell().column;
    for (const Line& line : m_columns) {
        // Where the data fields share their columns, none of several can be hidden alone.
        const bool showsDataField = m_table.dataFields().size() == 1 || line.dataField == area.index;
        // A source field leaves out the grand totals, which show none of its items, but keeps the
        // subtotals.
        if (area.kind == PivotArea::Kind::DataField ? showsDataField : !(isField && line.isGrandTotal))
            columns.push_back(column);
        // Counts skipped lines too, because each line stands for one sheet column.
        ++column;
    }
    return columns;
}

void PivotLayout::fitColumns(Worksheet& sheet, int firstRow) const
{
    const auto fit = [&](CellAddress at, const QString& label, double extra = 0) {
        if (at.row >= firstRow)
            sheet.widenColumn(at.column, cellWidth(label, {.bold = true}) + extra);
    };
    const CellAddress data = firstDataCell();
    const std::vector<PivotDataField>& dataFields = m_table.dataFields();

    // Only a lone data field has a label cell of its own; the captions of several are among the
    // labels of the lines.
    if (dataFields.size() == 1)
        fit({m_labelRow, m_columnFields.empty() ? data.column : 1}, dataFields.front().caption);
    // The buttons of the column fields stand side by side in the label row, while their items go
    // downwards, one row a level.
    for (int level = 0; level < std::ssize(m_columnFields); ++level)
        fit({m_labelRow, data.column + level}, m_table.captionOf(m_columnFields[level]), buttonWidth);
    for (int level = 0; level < std::ssize(m_rowFields); ++level)
        fit({data.row - 1, 1 + level}, m_table.captionOf(m_rowFields[level]), buttonWidth);
    // All row labels are tested as if they stood in the first data row, so firstRow keeps or drops
    // them together.
    for (const Line& line : m_rows) {
        for (int level = 0; level < line.labels.size(); ++level)
            fit({data.row, 1 + level}, line.labels[level]);
    }

    // Worked out once for each data field, because dataWidth goes through all records.
    std::vector<double> dataWidths;
    dataWidths.reserve(dataFields.size());
    for (const PivotDataField& field : dataFields)
        dataWidths.push_back(dataWidth(field));
    int column = data.column;
    for (const Line& line : m_columns) {
        for (int level = 0; level < line.labels.size(); ++level)
            fit({m_labelRow + 1 + level, column}, line.labels[level]);
        for (int index = 0; index < std::ssize(dataWidths); ++index) {
            // A line without a data field of its own may show any of them, so value_or lets every
            // width through.
            if (line.dataField.value_or(index) == index)
                sheet.widenColumn(column, dataWidths[index]);
        }
        ++column;
    }
}

std::vector<PivotLayout::Line> PivotLayout::linesOf(PivotAxis axis, const std::vector<int>& records) const
{
    std::vector<Line> lines;
    // An axis without fields still gives one line, with no labels, so the data area keeps its
    // single row or column.
    addLines(lines, axis, {}, records);
    // The names cross over: the totals of the columns form a row at the bottom, and so belong to
    // the row axis.
    const bool grandTotals = axis == PivotAxis::Rows ? m_table.columnGrandTotals : m_table.rowGrandTotals;
    if (grandTotals && hasSourceField(fieldsOn(axis)))
        addTotals(lines, {.labels = {"Total general"}, .isGrandTotal = true},
                  hasDataCaptions(fieldsOn(axis)));
    return lines;
}

void PivotLayout::addLines(std::vector<Line>& lines, PivotAxis axis, const Line& outer,
                           const std::vector<int>& records) const
{
    // Each level of the recursion adds exactly one label, so the number of labels tells how many
    // fields are done.
    const auto remaining = std::span{fieldsOn(axis)}.subspan(outer.labels.size());
    if (remaining.empty()) {
        lines.push_back(outer);
        return;
    }
    const int field = remaining.front();
    // The captions do not split the records: each data field repeats the inner lines for the same
    // ones and leaves its index in them.
    if (field == PivotTable::dataCaptionsField) {
        for (int index = 0; index < std::ssize(m_table.dataFields()); ++index)
            addLines(lines, axis, {outer.labels + QStringList{m_table.dataFields()[index].caption}, index},
                     records);
        return;
    }

    const PivotField& settings = m_table.fields()[field];
    const std::vector<int>& itemOfRecord = m_table.cache().collectedItems(field)->ofRecord;
    std::map<int, std::vector<int>> groups;
    // Negated keys make the sorted map run backwards: positions 0, 1, 2 become 0, -1, -2 and are
    // visited as 2, 1, 0. std::abs below restores them.
    for (const int record : records)
        groups[settings.descending ? -itemOfRecord[record] : itemOfRecord[record]].push_back(record);

    const auto inner = remaining.subspan(1);
    for (const auto& [position, group] : groups) {
        const QString label = m_table.captionOfItem(field, std::abs(position));
        // The inner lines go before the subtotal. With subtotals on the outer of two row fields,
        // North with A and B and South with C give North A, North B, Total North, South C, Total
        // South.
        addLines(lines, axis, {outer.labels + QStringList{label}, outer.dataField}, group);
        // With no source field further in, an item has a single line for each data field, and a
        // subtotal would only repeat it.
        if (settings.subtotals && hasSourceField(inner))
            addTotals(lines, {outer.labels + QStringList{"Total " + label}, outer.dataField},
                      hasDataCaptions(inner));
        if (settings.blankLineAfterItem && axis == PivotAxis::Rows && !inner.empty())
            lines.emplace_back();
    }
}

void PivotLayout::addTotals(std::vector<Line>& lines, Line total, bool oneForEachDataField) const
{
    if (!oneForEachDataField) {
        lines.push_back(std::move(total));
        return;
    }
    // Kept apart because the loop overwrites the last label; otherwise the captions would pile up
    // from one data field to the next.
    const QString label = total.isGrandTotal ? "Total" : total.labels.last();
    for (int index = 0; index < std::ssize(m_table.dataFields()); ++index) {
        total.labels.last() = label + u' ' + m_table.dataFields()[index].caption;
        total.dataField = index;
        lines.push_back(total);
    }
}

const std::vector<int>& PivotLayout::fieldsOn(PivotAxis axis) const
{
    return axis == PivotAxis::Rows ? m_rowFields : m_columnFields;
}

/// Room for the largest sum or count that the field can give.
double PivotLayout::dataWidth(const PivotDataField& data) const
{
    Decimal magnitude;
    // Goes through the hidden records too, so a filter does not change the width. The values -300,
    // 50 and a text give 351.
    for (int record = 0; record < m_table.cache().recordCount(); ++record) {
        const Value& value = m_table.cache().value(record, data.field);
        magnitude += value.type() == ValueType::Number ? value.number().abs() : 1;
    }
    // A spreadsheet may take the format of the source column when the field has none.
    constexpr double ordinaryWidth = 10;
    const CellStyle style{.bold = true,
                          .numberFormat = data.numberFormat.isEmpty() ? "#,##0.00" : data.numberFormat};
    // Measured as a negative number to leave room for the minus sign.
    return std::max(cellWidth(-magnitude, style), ordinaryWidth);
}

} // namespace vardel
