/*
 * Walks the table of record classes to check what holds for the whole set: creation by name, keys,
 * namespaces, the member lists and the metadata rows. The last test sends a filled record of each
 * class through writing, reading, cloning and clearing. The fixed totals are tied to the table, so
 * adding or removing a class or member means updating them.
 */
#include "einvoice/records/class_table.h"
#include "einvoice/records/filled_records.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace vardel::records {
namespace {

TEST(RecordClasses, AllAreCreatedByNameAndHaveKeysOfTheirOwn)
{
    const QRegularExpression guid{"^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"};
    const QRegularExpression listKey{"^I[0-9]{3,4}$"};
    QSet<QString> keys;
    std::map<QString, int> namespaces;
    for (const RecordClass* recordClass : recordClasses()) {
        // The upper-case name shows that the lookup ignores case, and the assertion below that it
        // leads back to this very class.
        const auto record = createRecord(recordClass->name.toString().toUpper());
        ASSERT_TRUE(record && &record->recordClass() == recordClass)
            << qPrintable(recordClass->name.toString());
        EXPECT_TRUE(record->esNulo());
        EXPECT_TRUE((recordClass->isList ? listKey : guid).match(record->_sdtid()).hasMatch());
        keys << record->_sdtid();
        ++namespaces[record->_xmlnspace()];
    }
    // The key set drops duplicates, while the namespace counts below add one for each class. Those
    // also add up to 197, so no two classes share a key.
    EXPECT_EQ(keys.size(), 197);
    EXPECT_EQ(namespaces, (std::map<QString, int>{{"http://cfe.dgi.gub.uy", 66},
                                                  {"http://www.w3.org/2000/09/xmldsig#", 42},
                                                  {"http://www.w3.org/2001/04/xmlenc#", 11},
                                                  {"http://dgi.gub.uy", 1},
                                                  {"Vardel", 1},
                                                  {"", 76}}));
    EXPECT_EQ(createRecord("dgi_IdDoc"), nullptr);
}

TEST(RecordClasses, NoMemberIsMissing)
{
    int texts = 0, numbers = 0, parts = 0, collections = 0;
    for (const RecordClass* recordClass : recordClasses()) {
        const auto record = recordClass->create();
        // Reading takes each child element for the one member that names it.
        QStringList names;
        for (const Member& member : recordClass->members) {
            // The visitor picks the function by the member's type. Version counts as text, and the
            // generic last one takes whatever the others do not, which is the collections.
            member.visit(
                *record, [&](QString&) { ++texts; }, [&](Version&) { ++texts; }, [&](Decimal&) { ++numbers; },
                [&](PartHolder&) { ++parts; }, [&](auto&) { ++collections; });
            if (member.form != Form::Attribute)
                names << member.element.toString();
            // A list whose items have a name of their own takes up two names: montos uses both
            // Montos and Mnts_FyT_Item. For cfes both are CFE, which is counted once.
            if (member.isCollection() && member.item != member.element)
                names << member.item.toString();
        }
        // Two members with the same name would make the set smaller than the list.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
            << qPrintable(recordClass->name.toString());
    }
    EXPECT_EQ((std::vector{texts, numbers, parts, collections}), (std::vector{431, 319, 171, 105}));
}

TEST(RecordClasses, TheMetadataTableDescribesEveryClassButTheLists)
{
    // Picks the rows whose padre is the record's key and joins their six columns. In
    // "cfes|sdt:dgi_CFEDefType|1|CFE|CFE|0" the 1 marks a collection and the 0 says that it is not
    // written when empty.
    const auto rowsOf = [](const xsdt& record) {
        QStringList rows;
        for (const MetadataRow& row : _sdtdata()) {
            if (row.padre == record._sdtid()) {
                rows << QStringList{row.member,   row.memberClass, QString::number(row.isCollection),
                                    row.itemName, row.elementName, QString::number(row.writtenWhenEmpty)}
                            .join(u'|');
            }
        }
        return rows;
    };
    EXPECT_EQ(rowsOf(dgi_EnvioCFE{}),
              (QStringList{"caratula||0||Caratula|0", "cfes|sdt:dgi_CFEDefType|1|CFE|CFE|0",
                           "version||0||version|0"}));
    EXPECT_EQ(rowsOf(RsmnRsmnData{}).value(0), "montos|sdt:Mnts_FyT_Item|1|Mnts_FyT_Item|Montos|0");
    // Of the four rows from the fifth on, the filter keeps those with a flag set: telefonos as a
    // collection, cdgdgisucur as written when empty.
    EXPECT_EQ(rowsOf(dgi_Emisor{}).mid(4, 4).filter("|1"),
              (QStringList{"telefonos||1|Telefono|Telefono|0", "cdgdgisucur||0||CdgDGISucur|1"}));
    EXPECT_EQ(rowsOf(dgi_MediosPago{}), QStringList{});
}

TEST(RecordClasses, EachSurvivesReadingAndCloningAndIsEmptiedByClear)
{
    const test::Sandbox sandbox;
    for (const RecordClass* recordClass : recordClasses()) {
        SCOPED_TRACE(recordClass->name.toString().toStdString());
        const auto documentOf = [](xsdt& record) {
            // The same root name for every copy lets the texts be compared whole.
            record._xmlname = "Raiz";
            return record.toXml();
        };
        const auto source = recordClass->create();
        const QByteArray empty = documentOf(*source);
        test::fill(*source);
        const QByteArray filled = documentOf(*source);
        // If fill() changed nothing, the comparisons below would pass without testing anything.
        ASSERT_NE(filled, empty);

        test::writeFile("record.xml", filled);
        const auto read = source->New();
        ASSERT_EQ(read->FromXml("record.xml"), XmlFile::Read);
        EXPECT_TRUE(documentOf(*read) == filled);

        // The clone is made before Clear() and compared after it, which shows that it shares no
        // data with its source.
        const auto clone = source->clone();
        source->Clear();
        EXPECT_TRUE(source->esNulo());
        EXPECT_EQ(documentOf(*source), empty);
        EXPECT_TRUE(documentOf(*clone) == filled);
    }
}

} // namespace
} // namespace vardel::records
