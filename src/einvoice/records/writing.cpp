// Records and collections as XML text.

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/xml/markup.h"
#include "einvoice/xml/writer.h"

namespace vardel::records {
namespace {

/// Only a document's own element declares its namespace, and only there is an empty text ever written.
enum class Place { Document, Inner };

void writeRecord(xml::Writer& writer, const xsdt& record, Place place = Place::Inner);

Version versionOf(const xsdt& record)
{
    Version found;
    for (const Member& member : record.recordClass().members)
        member.visit(
            record, [&](const Version& version) { found = version; }, [](const auto&) {});
    return found;
}

void writeEntries(xml::Writer& writer, const RecordCollection& records)
{
    for (int index = 1; index <= records.count(); ++index) {
        if (const xsdt* record = records.Item(index))
            writeRecord(writer, *record);
    }
}

void writeEntries(xml::Writer& writer, const ValueCollection& values)
{
    for (int index = 1; index <= values.count(); ++index) {
        if (const QString* value = values.Item(index))
            writer.element(values._xmlname, *value);
    }
}

void writeMember(xml::Writer& writer, const xsdt& record, const Member& member, Place place)
{
    member.visit(
        record, [](const Version&) {},
        [&](const QString& text) {
            const bool wanted =
                !xml::isWhiteSpace(text) || (member.writtenWhenEmpty && place == Place::Document);
            if (wanted && member.element != u"signature")
                writer.element(member.element, text);
        },
        [&](const Decimal& number) {
            if (!number.isZero() || member.writtenWhenEmpty)
                writer.element(member.element, number.toString());
        },
        [&](const xsdt& part) {
            if (!part.esNulo())
                writeRecord(writer, part);
        },
        [&](const auto& collection) {
            const bool wrapped = !collection.esNulo() && member.writesWrapper();
            if (wrapped)
                writer.startElement(member.element);
            writeEntries(writer, collection);
            if (wrapped)
                writer.endElement();
        });
}

void writeRecord(xml::Writer& writer, const xsdt& record, Place place)
{
    if (record._xmlname.isEmpty())
        return;
    writer.startElement(record._xmlname);
    if (const Version version = versionOf(record))
        writer.attribute("version", *version);
    if (place == Place::Document)
        writer.attribute("xmlns", record._xmlnspace());
    for (const Member& member : record.recordClass().members)
        writeMember(writer, record, member, place);
    writer.endElement();
}

} // namespace

QByteArray xsdt::toXml() const
{
    xml::Writer writer;
    writeRecord(writer, *this, Place::Document);
    QByteArray text = writer.utf8();
    if (!text.isEmpty())
        text.prepend("\r\n").prepend(xml::declaration).chop(1);
    return text;
}

QByteArray xsdt::toString() const
{
    xml::Writer writer;
    writeRecord(writer, *this);
    return writer.utf8();
}

QByteArray RecordCollection::toString() const
{
    xml::Writer writer;
    writeEntries(writer, *this);
    return writer.utf8();
}

QByteArray ValueCollection::toString() const
{
    xml::Writer writer;
    writeEntries(writer, *this);
    return writer.utf8();
}

} // namespace vardel::records
