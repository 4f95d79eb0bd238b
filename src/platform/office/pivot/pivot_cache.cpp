/*
 * Reads a worksheet range as records with named fields and finds the different values of a field
 * on demand. The constructor settles only the field names; items groups the records of a field by
 * identityOf, sorts the groups with showsBefore and keeps the result, which collectedItems then
 * looks up without ever computing it. Two orders are at work: identityLess decides what is the
 * same item, showsBefore only where an item stands.
 */
#include "platform/office/pivot/pivot_cache.h"

#include "platform/values/dates.h"

#include <QCollator>

#include <algorithm>

namespace vardel {
namespace {

/// Equal for values that are one item.
Value identityOf(const Value& value)
{
    switch (value.type()) {
    case ValueType::Text:
        return value.text().toCaseFolded();
    case ValueType::DateTime:
        // A date with the time 00:00 and the plain date are one item.
        return value.dateTime().time() == QTime{0, 0} ? Value{value.dateTime().date()} : value;
    default:
        return value;
    }
}

bool identityLess(const Value& left, const Value& right)
{
    // compareValues would take a text and the same text with trailing blanks for one.
    if (left.type() == ValueType::Text && right.type() == ValueType::Text)
        return left.text() < right.text();
    return std::is_lt(compareValues(left, right));
}

bool showsBefore(const Value& left, const Value& right, const QCollator& collator)
{
    // A type ranks by where its letter stands in this string, so values of different types are
    // never compared by content.
    static constexpr std::string_view typeOrder = "NDTCLU";
    if (left.type() != right.type())
        return typeOrder.find(left.typeLetter()) < typeOrder.find(right.typeLetter());
    if (left.type() == ValueType::Text)
        return collator.compare(left.text(), right.text()) < 0;
    return std::is_lt(compareValues(left, right));
}

} // namespace

PivotCache::PivotCache(QString rangeName, const Worksheet& sheet, const CellRange& cells)
    : m_rangeName(std::move(rangeName)), m_sheet(sheet), m_cells(cells)
{
    for (int column = cells.first.column; column <= cells.last.column; ++column) {
        const QString title = sheet.cell({cells.first.row, column}).value.toString();
        QString name = title;
        // Titles "Total", "total" and "Total" become "Total", "total2" and "Total3": the third
        // finds "Total2" taken as well, because case is ignored.
        for (int number = 2; m_fieldNames.contains(name, Qt::CaseInsensitive); ++number)
            name = title + QString::number(number);
        m_fieldNames << name;
    }
}

const Value& PivotCache::value(int record, int field) const
{
    // Record 0 lies one row below the titles, hence the 1.
    return m_sheet.cell({m_cells.first.row + 1 + record, m_cells.first.column + field}).value;
}

const PivotItems& PivotCache::items(int field)
{
    if (const PivotItems* collected = collectedItems(field))
        return *collected;

    std::map<Value, std::vector<int>, decltype(&identityLess)> recordsByItem{identityLess};
    for (int record = 0; record < recordCount(); ++record)
        recordsByItem[identityOf(value(record, field))].push_back(record);

    std::vector<std::vector<int>> groups;
    groups.reserve(recordsByItem.size());
    for (auto& [identity, records] : recordsByItem)
        groups.push_back(std::move(records));
    const QCollator collator{QLocale{QLocale::Spanish}};
    // Groups that the collator holds equal stay separate items, and the stable sort keeps them in
    // the order of identityLess.
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& left, const auto& right) {
        return showsBefore(value(left.front(), field), value(right.front(), field), collator);
    });

    PivotItems& items = m_items[field];
    items.ofRecord.resize(recordCount());
    for (const std::vector<int>& records : groups) {
        // The size of values is the position of the item that is appended just below, so this must
        // run before push_back. For the records "b", "A", "B", "a" the items are "A", "b" and
        // ofRecord is 1, 0, 1, 0; the spelling comes from the first record of each group.
        for (const int record : records)
            items.ofRecord[record] = static_cast<int>(items.values.size());
        items.values.push_back(value(records.front(), field));
    }
    return items;
}

const PivotItems* PivotCache::collectedItems(int field) const
{
    // A const lookup cannot collect. Callers that use the result unchecked rely on items having
    // been called for that field.
    const auto found = m_items.find(field);
    return found == m_items.end() ? nullptr : &found->second;
}

QString itemLabel(const Value& item)
{
    switch (item.type()) {
    case ValueType::Null:
        return "(en blanco)";
    case ValueType::Date:
        return dateText(item.date(), YearDigits::Four);
    case ValueType::DateTime:
        return dateTimeText(item.dateTime(), YearDigits::Four);
    case ValueType::Logical:
        return item.logical() ? "VERDADERO" : "FALSO";
    default:
        return item.toString();
    }
}

} // namespace vardel
