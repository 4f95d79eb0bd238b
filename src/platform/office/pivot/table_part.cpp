/*
 * Writes a PivotTable as the pivotTableDefinition XML of a workbook. TablePart.write nests the
 * elements through PartWriter callbacks and reads the table without changing it; only the styles
 * are added to, as formats are given their ids. Fields are referred to by their index in the
 * cache, and items by their position there, so the cache part with the given cacheId must list
 * both in the same order. The data captions stand in as field -2.
 */
#include "platform/office/pivot/table_part.h"

#include "platform/office/pivot/cache_part.h"
#include "platform/office/pivot/part_writer.h"
#include "platform/office/pivot/pivot_layout.h"

namespace vardel {
namespace {

using Attributes = PartWriter::Attributes;

// The names follow the order of the PivotAxis enumerators, which serve as the index; the two must
// change together. A field on no axis gives an empty text.
const char* axisName(std::optional<PivotAxis> axis)
{
    static constexpr std::array names{"axisRow", "axisCol", "axisPage"};
    return axis ? names[static_cast<std::size_t>(*axis)] : "";
}

// Keeps references to the table and the styles, so both must outlive it. One object serves for one
// document.
class TablePart {
public:
    TablePart(const PivotTable& table, PivotStyles& styles) : m_table(table), m_styles(styles) {}

    QByteArray write(int topRow, int cacheId)
    {
        m_part.document("pivotTableDefinition", rootAttributes(cacheId), [&] {
            // The file format prescribes this order of the child elements, and a program that
            // checks the part against the schema rejects another. The formats keep the order in
            // which they were added, because a later one overrides an earlier one.
            writeLocation(PivotLayout{m_table, topRow});
            m_part.list("pivotFields", m_table.fields().size(), [&](int field) { writeField(field); });
            writeAxis("rowFields", PivotAxis::Rows);
            writeAxis("colFields", PivotAxis::Columns);
            writeAxis("pageFields", PivotAxis::Pages);
            m_part.list("dataFields", m_table.dataFields().size(),
                        [&](int index) { writeDataField(m_table.dataFields()[index]); });
            m_part.list("formats", m_table.formats.size(), [&](int index) {
                const PivotFormat& format = m_table.formats[index];
                m_part.element("format", {{"dxfId", m_styles.differentialId(format)}},
                               [&] { writeArea(format.area); });
            });
        });
        return m_part.xml();
    }

private:
    Attributes rootAttributes(int cacheId) const
    {
        constexpr int firstAutoFormatId = 0x1000;
        // A number outside 0 to 20 counts as no automatic format. Report format 3 is written as
        // 4096 + 3 = 4099 with the apply flags on; -1 or 50 becomes 4096 + 21 = 4117 with them
        // off.
        const bool formatted = m_table.autoFormat >= 0 && m_table.autoFormat < PivotTable::noAutoFormat;
        // dataOnRows is true only when the data captions were placed on the rows explicitly;
        // without a placement axisOf gives nothing, which compares unequal, and the captions
        // belong to the columns.
        return {
            {"name", m_table.name},
            {"cacheId", cacheId},
            {"dataOnRows", m_table.axisOf(PivotTable::dataCaptionsField) == PivotAxis::Rows},
            {"autoFormatId", firstAutoFormatId + (formatted ? m_table.autoFormat : PivotTable::noAutoFormat)},
            {"applyNumberFormats", formatted},
            {"applyBorderFormats", formatted},
            {"applyFontFormats", formatted},
            {"applyPatternFormats", formatted},
            {"applyAlignmentFormats", formatted},
            // Otherwise the refresh would undo the fitted widths and show the hidden columns again.
            {"applyWidthHeightFormats", false},
            {"useAutoFormatting", formatted},
            {"dataCaption", m_table.captionOf(PivotTable::dataCaptionsField)},
            {"createdVersion", 3},
            {"updatedVersion", 3},
            {"minRefreshableVersion", 3},
            // The file names the axis that ends in a total, not the lines that are totalled.
            {"rowGrandTotals", m_table.columnGrandTotals},
            {"colGrandTotals", m_table.rowGrandTotals},
            {"fieldPrintTitles", true},
            {"itemPrintTitles", true},
            {"showDrill", false},
            {"compact", false},
            {"compactData", false},
        };
    }

    void writeLocation(const PivotLayout& layout)
    {
        const auto pages = std::ssize(m_table.fieldsOn(PivotAxis::Pages));
        // The first data cell is given relative to the table, not to the sheet. With the labels in
        // row 6 and the first data cell in row 8, column 3, both firstDataRow and firstDataCol are
        // 2. Page fields stand one below another, so three of them make three rows in one column.
        m_part.element("location", {{"ref", layout.range().toString()},
                                    {"firstHeaderRow", 1},
                                    {"firstDataRow", layout.firstDataCell().row - layout.labelRow()},
                                    {"firstDataCol", layout.firstDataCell().column - 1},
                                    {"rowPageCount", pages},
                                    {"colPageCount", pages > 0 ? 1 : 0}});
    }

    void writeField(int index)
    {
        const PivotField& field = m_table.fields()[index];
        const auto axis = m_table.axisOf(index);
        const auto& dataFields = m_table.dataFields();
        // A field can be on an axis and be summarised too, so axis and dataField are found
        // independently. A page field shows either one item or all of them unless multiple
        // selection is allowed, hence that flag as soon as some item is hidden. An ascending field
        // is written as "manual", which leaves its items in the order listed below it.
        m_part.element(
            "pivotField",
            {{"name", field.caption},
             {"axis", axisName(axis)},
             {"dataField", std::any_of(dataFields.begin(), dataFields.end(),
                                       [&](const PivotDataField& data) { return data.field == index; })},
             {"numFmtId", itemFormatId(m_table.cache(), index)},
             {"compact", false},
             {"outline", false},
             {"subtotalTop", false},
             {"showAll", false},
             {"multipleItemSelectionAllowed", axis == PivotAxis::Pages && !field.hiddenItems.empty()},
             {"includeNewItemsInFilter", true},
             {"insertBlankRow", field.blankLineAfterItem},
             {"insertPageBreak", field.pageBreakAfterItem},
             {"sortType", field.descending ? "descending" : "manual"},
             {"defaultSubtotal", field.subtotals}},
            [&] { writeItems(index); });
    }

    void writeItems(int index)
    {
        // Fields whose items were never collected, such as those only summarised, get no item
        // list; itemOrder would dereference null for them.
        if (!m_table.cache().collectedItems(index))
            return;
        const PivotField& field = m_table.fields()[index];
        const std::vector<int> order = m_table.itemOrder(index);
        // The subtotal is an extra entry after the items: three items with subtotals make a list
        // of four, whose position 3 is the "default" one.
        m_part.list("items", order.size() + (field.subtotals ? 1 : 0), [&](int position) {
            if (position == std::ssize(order))
                return m_part.element("item", {{"t", "default"}});
            // The position says where the item shows, while x names it in the cache. In a
            // descending field of three items, position 0 writes x = 2. Captions and hidden marks
            // are also looked up by the cache position.
            const int item = order[position];
            m_part.element("item",
                           {{"n", field.itemCaptions.contains(item) ? field.itemCaptions.at(item) : ""},
                            {"h", field.hiddenItems.contains(item) ? "1" : ""},
                            {"x", item}});
        });
    }

    void writeAxis(const char* name, PivotAxis axis)
    {
        const std::vector<int> fields = m_table.fieldsOn(axis);
        // The x of a row or column field may be -2, for the data captions. Page fields cannot
        // contain it, because place refuses it there. A hier of -1 says that the field comes from
        // no OLAP hierarchy.
        m_part.list(name, fields.size(), [&](int position) {
            if (axis == PivotAxis::Pages)
                m_part.element("pageField", {{"fld", fields[position]}, {"hier", -1}});
            else
                m_part.element("field", {{"x", fields[position]}});
        });
    }

    void writeDataField(const PivotDataField& data)
    {
        // The base field and item matter only to values shown relative to others, which are not
        // asked for here.
        m_part.element("dataField", {{"name", data.caption},
                                     {"fld", data.field},
                                     {"subtotal", data.function.fileName},
                                     {"baseField", "0"},
                                     {"baseItem", "0"},
                                     {"numFmtId", m_styles.numberFormatId(data.numberFormat)}});
    }

    void writeArea(const PivotArea& area)
    {
        using Kind = PivotArea::Kind;
        using Scope = PivotArea::Scope;
        // With DataAndLabels both flags are false, so that the area takes in the two kinds of
        // cells.
        Attributes attributes{{"dataOnly", area.scope == Scope::Data},
                              {"labelOnly", area.scope == Scope::Labels || area.scope == Scope::Button},
                              {"outline", false}};
        const bool isButton = area.kind == Kind::Field && area.scope == Scope::Button;
        if (isButton) {
            // A button is found by its axis and its place there, counted from 0: the second row
            // field has fieldPosition 1. A field on no axis is treated as one of the columns.
            const PivotAxis axis = m_table.axisOf(area.index).value_or(PivotAxis::Columns);
            const std::vector<int> fields = m_table.fieldsOn(axis);
            attributes.insert(
                attributes.end(),
                {{"type", "button"},
                 {"field", area.index},
                 {"axis", axisName(axis)},
                 {"fieldPosition", std::find(fields.begin(), fields.end(), area.index) - fields.begin()}});
        } else {
            attributes.emplace_back("type", area.kind == Kind::Corner           ? "origin"
                                            : area.kind == Kind::RestOfLabelRow ? "topRight"
                                                                                : "normal");
            attributes.emplace_back("fieldPosition", "0");
        }
        m_part.element("pivotArea", attributes, [&] {
            // The whole data area, the corner and the rest of the label row are told by the
            // attributes alone. A button is already named by its field attribute.
            if (area.kind == Kind::DataField || (area.kind == Kind::Field && !isButton))
                m_part.list("references", 1, [&](int) { writeReference(area); });
        });
    }

    void writeReference(const PivotArea& area)
    {
        // A reference without items takes in all of them. Its field is an unsigned number.
        const bool oneItem = area.kind == PivotArea::Kind::DataField;
        // As an unsigned number the -2 of the data captions becomes 4294967294. A data field is
        // thus an item of that pseudo-field, and the item written is its index among the data
        // fields, not that of its source field.
        const auto field = static_cast<quint32>(oneItem ? PivotTable::dataCaptionsField : area.index);
        m_part.element("reference", {{"field", field}, {"count", oneItem ? 1 : 0}}, [&] {
            if (oneItem)
                m_part.element("x", {{"v", area.index}});
        });
    }

    const PivotTable& m_table;
    PivotStyles& m_styles;
    PartWriter m_part;
};

} // namespace

QByteArray pivotTableXml(const PivotTable& table, int topRow, int cacheId, PivotStyles& styles)
{
    return TablePart{table, styles}.write(topRow, cacheId);
}

} // namespace vardel
