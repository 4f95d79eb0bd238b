// Records and collections as XML text.

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/xml/markup.h"
#include "einvoice/xml/writer.h"

#include <algorithm>

namespace vardel::records {
namespace {

/// Only a document's own element declares its namespace, and only there is an empty text ever written.
enum class Place { Document, Inner };

/// `summary` is the kind of the daily report's summary in which the record stands.
void writeRecord(xml::Writer& writer, const xsdt& record, Place place = Place::Inner,
                 Summary summary = Summary::Any);

Version versionOf(const xsdt& record)
{
    Version found;
    for (const Member& member : record.recordClass().members)
        member.visit(
            record, [&](const Version& version) { found = version; }, [](const auto&) {});
    return found;
}

/// Whether the member is a count that a summary of that kind requires.
bool requiredIn(const Member& member, Summary summary)
{
    return summary != Summary::Any && member.summary == summary;
}

/// Whether the record holds a count that a summary of that kind requires: then it is written, empty or not.
bool holdsRequired(const xsdt& record, Summary summary)
{
    return std::ranges::any_of(record.recordClass().members, [&](const Member& member) {
        return requiredIn(member, summary) &&
               member.visit(
                   record, [](const Decimal&) { return true; }, [](const auto&) { return false; });
    });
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

void writeMember(xml::Writer& writer, const xsdt& record, const Member& member, Place place, Summary summary)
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
            if (!number.isZero() || member.writtenWhenEmpty || requiredIn(member, summary))
                writer.element(member.element, number.toString());
        },
        [&](const xsdt& part) {
            const Summary inside = member.summary == Summary::Any ? summary : member.summary;
            if (!part.esNulo() || holdsRequired(part, inside))
                writeRecord(writer, part, Place::Inner, inside);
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

void writeRecord(xml::Writer& writer, const xsdt& record, Place place, Summary summary)
{
    if (record._xmlname.isEmpty())
        return;
    writer.startElement(record._xmlname);
    if (const Version version = versionOf(record))
        writer.attribute("version", *version);
    if (place == Place::Document)
        writer.attribute("xmlns", record._xmlnspace());
    for (const Member& member : record.recordClass().members)
        writeMember(writer, record, member, place, summary);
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
