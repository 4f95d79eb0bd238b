/*
 * Builds the XML that defines a pivot cache: the range it reads and, for each field, the name,
 * number format and different values. pivotCacheXml walks the fields through writeField, which
 * writes the items that the cache has already collected, one by one through writeItem, and sums
 * them up through describe. Nothing here makes the cache collect items, so a field's items must
 * have been asked for beforehand if they are to appear. They are written in the order of
 * PivotItems::values, so the positions in ofRecord hold for the file too.
 */
#include "platform/office/pivot/cache_part.h"

#include "platform/office/pivot/part_writer.h"
#include "platform/tables/export/spreadsheet_value.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr int shortTextLength = 255;

QString isoText(const Value& date)
{
    return date.type() == ValueType::Date ? date.date().toString("yyyy-MM-dd") + "T00:00:00"
                                          : date.dateTime().toString("yyyy-MM-ddTHH:mm:ss");
}

/// A spreadsheet takes the file for damaged when these do not describe the items exactly.
PartWriter::Attributes describe(const std::vector<Value>& items)
{
    bool blank = false;
    bool text = false;
    bool logical = false;
    bool longText = false;
    bool fraction = false;
    // Both sets are sorted, so their first and last entries are the bounds. That holds for the
    // dates too, because ISO texts of one length sort in time order.
    std::set<Decimal> numbers;
    std::set<QString> dates;
    for (const Value& item : items) {
        if (item.type() == ValueType::Number) {
            numbers.insert(item.number());
            fraction |= item.number().decimals() > 0;
        } else if (item.type() == ValueType::Text) {
            text = true;
            longText |= item.text().size() > shortTextLength;
        } else if (isDate(item)) {
            dates.insert(isoText(item));
        } else {
            (item.isNull() ? blank : logical) = true;
        }
    }

    // For 3, 7.5 and a blank this gives containsSemiMixedTypes 1, containsNonDate 1, containsBlank
    // 1 and containsMixedTypes 0, since a blank does not count as a kind; below follow
    // containsInteger 0, minValue 3 and maxValue 7.5.
    PartWriter::Attributes attributes{
        {"containsSemiMixedTypes", text || logical || blank},
        {"containsNonDate", text || logical || !numbers.empty()},
        {"containsDate", !dates.empty()},
        {"containsString", text || logical},
        {"containsBlank", blank},
        {"containsMixedTypes", int{text} + int{logical} + int{!numbers.empty()} + int{!dates.empty()} > 1},
        {"longText", longText},
    };
    // Dates come first: a field with both dates and numbers gets only the bounds of its dates.
    if (!dates.empty())
        attributes.insert(attributes.end(), {{"minDate", *dates.begin()}, {"maxDate", *dates.rbegin()}});
    else if (!numbers.empty())
        attributes.insert(attributes.end(), {{"containsNumber", true},
                                             {"containsInteger", !fraction},
                                             {"minValue", numbers.begin()->toString()},
                                             {"maxValue", numbers.rbegin()->toString()}});
    return attributes;
}

void writeItem(PartWriter& part, const Value& item)
{
    switch (item.type()) {
    case ValueType::Text:
        return part.element("s", {{"v", item.text()}});
    case ValueType::Number:
        return part.element("n", {{"v", item.number().toString()}});
    case ValueType::Date:
    case ValueType::DateTime:
        return part.element("d", {{"v", isoText(item)}});
    case ValueType::Logical:
        return part.element("b", {{"v", item.logical()}});
    default:
        return part.element("m");
    }
}

void writeField(PartWriter& part, const PivotCache& cache, int field)
{
    part.element("cacheField",
                 {{"name", cache.fieldNames()[field]}, {"numFmtId", itemFormatId(cache, field)}}, [&] {
                     const PivotItems* items = cache.collectedItems(field);
                     // A field without collected items still gets its element, but an empty one
                     // with no list to describe.
                     if (!items)
                         return part.element("sharedItems");
                     part.list(
                         "sharedItems", items->values.size(),
                         [&](int item) { writeItem(part, items->values[item]); }, describe(items->values));
                 });
}

} // namespace

QByteArray pivotCacheXml(const PivotCache& cache)
{
    PartWriter part;
    part.document("pivotCacheDefinition",
                  {{"saveData", false},
                   {"refreshOnLoad", true},
                   {"createdVersion", 3},
                   {"refreshedVersion", 3},
                   {"minRefreshableVersion", 3}},
                  [&] {
                      part.element("cacheSource", {{"type", "worksheet"}}, [&] {
                          part.element("worksheetSource", {{"name", cache.rangeName()}});
                      });
                      part.list("cacheFields", cache.fieldNames().size(),
                                [&](int field) { writeField(part, cache, field); });
                  });
    return part.xml();
}

int itemFormatId(const PivotCache& cache, int field)
{
    constexpr int dateFormatId = 14;
    constexpr int dateTimeFormatId = 22;
    const PivotItems* items = cache.collectedItems(field);
    // The first item decides for the whole field. Numbers are sorted ahead of dates, so a field
    // with both gets 0, as does a field whose items were not collected.
    if (!items || items->values.empty() || !isDate(items->values.front()))
        return 0;
    return items->values.front().type() == ValueType::Date ? dateFormatId : dateTimeFormatId;
}

} // namespace vardel
