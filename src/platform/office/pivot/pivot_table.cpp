/*
 * Turns requests made by name into settings held by position. findField and findItem resolve a
 * name to an index; m_fields runs parallel to the cache's field names, so one index serves both.
 * m_placed, m_dataFields and formats keep the order of the calls, and that order is part of the
 * result: it decides nesting on an axis, the numbering of captions and which format wins. Placing
 * a field also has the shared cache collect its items, which itemOrder and captionOfItem rely on
 * later.
 */
#include "platform/office/pivot/pivot_table.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <numeric>

namespace vardel {
namespace {

constexpr int maxCaptionLength = 255;

bool sameName(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

bool isCaption(const QString& text)
{
    return !text.isEmpty() && text.size() <= maxCaptionLength;
}

/// A format with an open quote or bracket, or more than four sections, would spoil the whole file.
bool isNumberFormat(const QString& text)
{
    // A semicolon inside quotes or after a backslash does not end a section, so "a;b" in quotes
    // followed by 0 is one section. Sections may be empty: ;;; passes as four, while 0;0;0;0;0 has
    // five and fails.
    static const QString section = R"((?:"[^"]*"|\[[^\[\]]+\]|\\.|[^"\[\]\\;])*)";
    static const QRegularExpression format{"^" + section + "(?:;" + section + "){0,3}$"};
    return isCaption(text) && format.match(text).hasMatch();
}

// Numbers and dates are compared as values, not as text, so the caller need not know how the item
// is labelled. Other types go by their label, whatever the case.
bool spellsValue(const QString& text, const Value& value)
{
    switch (value.type()) {
    case ValueType::Number:
        // A decimal comma is accepted as well as a point: "3,5" is parsed as 3.5.
        return Decimal::parse(QString{text}.replace(u',', u'.')) == value.number();
    case ValueType::Date:
        return parseDate(text) == value.date();
    case ValueType::DateTime:
        return parseDateTime(text) == value.dateTime();
    default:
        return sameName(trimRight(text), itemLabel(value));
    }
}

} // namespace

// The size is read through m_cache because the parameter has been moved from by then, which works
// only while m_cache is declared before m_fields. The cache must not be null.
PivotTable::PivotTable(std::shared_ptr<PivotCache> cache)
    : m_cache(std::move(cache)), m_fields(m_cache->fieldNames().size())
{
}

PivotField* PivotTable::field(const QString& fieldName)
{
    const auto found = findField(fieldName);
    return found ? &m_fields[*found] : nullptr;
}

void PivotTable::place(const QString& fieldName, PivotAxis axis)
{
    // The items are fetched for the effect on the cache: itemOrder and captionOfItem read
    // collectedItems without a null check. A source field that answers to "data" goes before the
    // data captions, which cannot stand on the page axis.
    auto found = findField(fieldName);
    if (found)
        m_cache->items(*found);
    else if (sameName(fieldName, "data") && axis != PivotAxis::Pages)
        found = dataCaptionsField;
    else
        return;
    // Taking out the earlier entry first keeps each field in m_placed at most once, which axisOf
    // relies on.
    std::erase_if(m_placed, [&](const auto& placed) { return placed.first == *found; });
    m_placed.emplace_back(*found, axis);
}

void PivotTable::addDataField(const QString& fieldName, int functionCode)
{
    const auto found = findField(fieldName);
    if (!found)
        return;
    const Summary* function = summary::withCode(functionCode);
    if (!function)
        function = m_cache->value(0, *found).type() == ValueType::Number ? &summary::sum : &summary::count;

    // The same field may be added repeatedly. With the sum of IMPORTE the captions become "Suma de
    // IMPORTE", "Suma de IMPORTE2" and "Suma de IMPORTE3".
    const QString stem = QString("%1 de %2").arg(function->caption, captionOf(*found));
    QString caption = stem;
    for (int number = 2; isCaptionTaken(caption); ++number)
        caption = stem + QString::number(number);
    m_dataFields.push_back({*found, *function, caption});
}

void PivotTable::setCaption(const QString& fieldName, const QString& caption)
{
    if (!isCaption(caption))
        return;
    // A placed field gets the caption itself, even when it is also summarised. A field used only
    // as data passes it to its latest data field, and one not used at all keeps it for later.
    QString* target = nullptr;
    const auto area = select(fieldName);
    if (area && area->kind == PivotArea::Kind::AllData)
        target = &m_dataCaption;
    else if (area && area->kind == PivotArea::Kind::DataField)
        target = &m_dataFields[area->index].caption;
    else if (PivotField* found = field(fieldName))
        target = &found->caption;
    else
        return;

    // No two fields may have one name. Callers like to caption the sum of IMPORTE "Importe"; a trailing
    // blank makes that a name of its own and does not show.
    target->clear();
    // With the old caption cleared, setting the same one again does not collide with itself. A
    // source field may also take its own source name back, so that case skips the blanks.
    const auto own = findField(caption);
    const bool isOwnName = own && target == &m_fields[*own].caption;
    QString distinct = caption;
    while (!isOwnName && isCaptionTaken(distinct))
        distinct += u' ';
    *target = distinct;
}

void PivotTable::setItemCaption(const QString& fieldName, const QString& item, const QString& caption)
{
    const auto owner = findField(fieldName);
    if (!owner || !isCaption(caption))
        return;
    // The caption may match the item itself but not another one. With items Norte and Sur, Norte
    // can become "norte" but not "Sur", since findItem could then no longer tell them apart.
    const auto found = findItem(*owner, item);
    if (found && findItem(*owner, caption).value_or(*found) == *found)
        m_fields[*owner].itemCaptions[*found] = caption;
}

void PivotTable::hideItem(const QString& fieldName, const QString& item)
{
    const auto owner = findField(fieldName);
    const auto found = owner ? findItem(*owner, item) : std::nullopt;
    // One item must stay visible.
    if (found && m_fields[*owner].hiddenItems.size() + 1 < m_cache->items(*owner).values.size())
        m_fields[*owner].hiddenItems.insert(*found);
}

// Resolves in a fixed order: the data area, a field on an axis, then the data fields.
std::optional<PivotArea> PivotTable::select(const QString& fieldName, PivotArea::Scope scope) const
{
    const auto source = findField(fieldName);
    // Exactly "data" means the data area even when a source field has that name; in another case,
    // such as "DATA", the source field goes first. The default PivotArea covers the data cells
    // only, whatever scope was asked for.
    if (fieldName == "data" || (!source && sameName(fieldName, "data")))
        return m_dataFields.empty() ? std::nullopt : std::optional{PivotArea{}};
    if (source && axisOf(*source))
        return PivotArea{PivotArea::Kind::Field, *source, scope};
    // Searching backwards gives the data field added last when one source field is summarised
    // twice. Trimming the stored caption lets "Importe" find the caption that setCaption had to
    // lengthen with a blank.
    for (int index = static_cast<int>(m_dataFields.size()) - 1; index >= 0; --index) {
        if (m_dataFields[index].field == source ||
            sameName(trimRight(m_dataFields[index].caption), fieldName))
            return PivotArea{PivotArea::Kind::DataField, index, scope};
    }
    return std::nullopt;
}

void PivotTable::setNumberFormat(const PivotArea& area, const QString& numberFormat)
{
    if (!isNumberFormat(numberFormat))
        return;
    formats.push_back({.area = area, .numberFormat = numberFormat});
    const bool coversData =
        area.scope == PivotArea::Scope::Data || area.scope == PivotArea::Scope::DataAndLabels;
    // The format is also kept on the data fields themselves, from which the dataField elements are
    // written. A format for labels alone leaves a data field as it is.
    for (int index = 0; index < std::ssize(m_dataFields); ++index) {
        if (area.kind == PivotArea::Kind::AllData ||
            (area.kind == PivotArea::Kind::DataField && area.index == index && coversData))
            m_dataFields[index].numberFormat = numberFormat;
    }
}

std::vector<int> PivotTable::fieldsOn(PivotAxis axis) const
{
    const bool severalDataFields = m_dataFields.size() > 1;
    std::vector<int> fields;
    for (const auto& [placed, placedOn] : m_placed) {
        if (placedOn == axis && (placed != dataCaptionsField || severalDataFields))
            fields.push_back(placed);
    }
    // Unless placed by the caller, the captions of several data fields go innermost on the
    // columns.
    if (severalDataFields && axis == PivotAxis::Columns && !axisOf(dataCaptionsField))
        fields.push_back(dataCaptionsField);
    return fields;
}

std::optional<PivotAxis> PivotTable::axisOf(int field) const
{
    for (const auto& [placed, placedOn] : m_placed) {
        if (placed == field)
            return placedOn;
    }
    return std::nullopt;
}

QString PivotTable::captionOf(int field) const
{
    if (field == dataCaptionsField)
        return m_dataCaption;
    return m_fields[field].caption.isEmpty() ? m_cache->fieldNames()[field] : m_fields[field].caption;
}

QString PivotTable::captionOfItem(int field, int item) const
{
    // The items must have been collected before, by place or findItem.
    const std::map<int, QString>& captions = m_fields[field].itemCaptions;
    return captions.contains(item) ? captions.at(item)
                                   : itemLabel(m_cache->collectedItems(field)->values[item]);
}

std::vector<int> PivotTable::itemOrder(int field) const
{
    std::vector<int> order(m_cache->collectedItems(field)->values.size());
    // The positions are those of the cache, so three items give 0, 1, 2, or 2, 1, 0 when
    // descending.
    std::iota(order.begin(), order.end(), 0);
    if (m_fields[field].descending)
        std::reverse(order.begin(), order.end());
    return order;
}

// A source name goes on working after the field gets a caption. When two fields match, the one
// with the lower index wins.
std::optional<int> PivotTable::findField(const QString& fieldName) const
{
    for (int index = 0; index < std::ssize(m_fields); ++index) {
        if (sameName(m_cache->fieldNames()[index], fieldName) || sameName(captionOf(index), fieldName))
            return index;
    }
    return std::nullopt;
}

std::optional<int> PivotTable::findItem(int field, const QString& item)
{
    // Asking through items instead of collectedItems makes this work for fields that were never
    // placed, and has to come before captionOfItem is called.
    const std::vector<Value>& values = m_cache->items(field).values;
    for (int index = 0; index < std::ssize(values); ++index) {
        if (spellsValue(item, values[index]) || sameName(item, captionOfItem(field, index)))
            return index;
    }
    return std::nullopt;
}

bool PivotTable::isCaptionTaken(const QString& caption) const
{
    // Blanks at the end count here, unlike in select; that is what lets setCaption make a name
    // distinct by adding them.
    return findField(caption) || sameName(caption, m_dataCaption) ||
           std::any_of(m_dataFields.begin(), m_dataFields.end(),
                       [&](const PivotDataField& data) { return sameName(data.caption, caption); });
}

} // namespace vardel
