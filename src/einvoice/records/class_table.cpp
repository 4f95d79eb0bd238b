/*
 * Looks up record classes by name, gives them keys and lays out their members as one metadata
 * table. All of it walks recordClasses(), whose order decides both the order of the rows and the
 * numbers of the list classes.
 */
#include "einvoice/records/class_table.h"

#include "einvoice/records/collection.h"

#include <QUuid>

#include <algorithm>

namespace vardel::records {
namespace {

constexpr QUuid keyNamespace{0x6f1d3c52, 0x8b47, 0x4e0a, 0x9c, 0x35, 0x71, 0xd2, 0x0e, 0x6b, 0xa4, 0x18};
constexpr int firstListKey = 100;

std::vector<MetadataRow> allRows()
{
    std::vector<MetadataRow> rows;
    for (const RecordClass* recordClass : recordClasses()) {
        if (recordClass->isList)
            continue;
        const QString key = classKey(*recordClass);
        // A collection tells its item class only through an object, so an empty record is made for
        // visit() to look at. Members other than record collections take the generic branch and
        // get an empty text.
        const auto sample = recordClass->create();
        for (const Member& member : recordClass->members) {
            const QString memberClass = member.visit(
                *sample, [](RecordCollection& items) { return "sdt:" + items.itemClass().name.toString(); },
                [](auto&) { return QString{}; });
            rows.push_back({.member = member.name.toString(),
                            .padre = key,
                            .memberClass = memberClass,
                            .isCollection = member.isCollection(),
                            .itemName = member.item.toString(),
                            .elementName = member.element.toString(),
                            .writtenWhenEmpty = member.writtenWhenEmpty});
        }
    }
    return rows;
}

} // namespace

std::unique_ptr<xsdt> createRecord(const QString& className)
{
    for (const RecordClass* recordClass : recordClasses()) {
        if (recordClass->name.compare(className, Qt::CaseInsensitive) == 0)
            return recordClass->create();
    }
    return nullptr;
}

QString classKey(const RecordClass& recordClass)
{
    // The same name gives the same GUID in every run; changing the name or keyNamespace changes
    // the key.
    if (!recordClass.isList)
        return QUuid::createUuidV5(keyNamespace, recordClass.name.toUtf8()).toString(QUuid::WithoutBraces);
    const auto classes = recordClasses();
    // The position counts all classes, not just lists: a list in fourth place gets 100 + 3,
    // "I103". Inserting a class before it shifts its key.
    const auto position = std::find(classes.begin(), classes.end(), &recordClass) - classes.begin();
    return u'I' + QString::number(firstListKey + position);
}

const std::vector<MetadataRow>& _sdtdata()
{
    // Built at the first call and kept, so the reference stays valid.
    static const std::vector<MetadataRow> rows = allRows();
    return rows;
}

} // namespace vardel::records
