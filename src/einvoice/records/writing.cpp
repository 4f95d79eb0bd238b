// Records and collections as XML text.

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/records/part.h"
#include "einvoice/xml/markup.h"
#include "einvoice/xml/writer.h"

#include <algorithm>

namespace vardel::records {
namespace {

/// Only a document's own element declares its namespace, and only there is an empty text ever written.
/// Inside it, the XML Signature and XML Encryption classes declare theirs where it changes.
enum class Place { Document, Inner };

/// Where a record is written: in which namespace, and in what kind of the daily report's summary.
struct Context {
    Namespace space = Namespace::None;
    Summary summary = Summary::Any;
};

void writeRecord(xml::Writer& writer, const xsdt& record, Place place = Place::Inner, Context around = {});

Version versionOf(const xsdt& record)
{
    Version found;
    for (const Member& member : record.recordClass().members) {
        if (member.form == Form::Attribute)
            member.visit(
                record, [&](const Version& version) { found = version; }, [](const auto&) {});
    }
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

void writeEntries(xml::Writer& writer, const ValueCollection& values, Context /*around*/)
{
    for (int index = 1; index <= values.count(); ++index) {
        if (const QString* value = values.Item(index))
            writer.element(values._xmlname, *value);
    }
}

void writeEntries(xml::Writer& writer, const RecordCollection& records, Context around)
{
    for (int index = 1; index <= records.count(); ++index) {
        if (const xsdt* record = records.Item(index))
            writeRecord(writer, *record, Place::Inner, around);
    }
}

void writeMember(xml::Writer& writer, const xsdt& record, const Member& member, Place place, Context around)
{
    member.visit(
        record, [](const Version&) {},
        [&](const QString& text) {
            const bool wanted =
                !xml::isWhiteSpace(text) || (member.writtenWhenEmpty && place == Place::Document);
            if (wanted && member.form == Form::Element && member.element != u"signature")
                writer.element(member.element, text);
        },
        [&](const Decimal& number) {
            if (!number.isZero() || member.writtenWhenEmpty || requiredIn(member, around.summary))
                writer.element(member.element, number.toString());
        },
        [&](const PartHolder& part) {
            const Context inside{around.space,
                                 member.summary == Summary::Any ? around.summary : member.summary};
            if (const xsdt* held = part.held()) {
                if (!held->esNulo() || holdsRequired(*held, inside.summary))
                    writeRecord(writer, *held, Place::Inner, inside);
            } else if (holdsRequired(member.partClass->empty(), inside.summary)) {
                // The data of a summary, whose count is written also before it has been made.
                const auto empty = member.partClass->create();
                empty->_xmlname = part.place().name();
                writeRecord(writer, *empty, Place::Inner, inside);
            }
        },
        [&](const auto& collection) {
            const bool wrapped = !collection.esNulo() && member.writesWrapper();
            if (wrapped)
                writer.startElement(member.element);
            writeEntries(writer, collection, around);
            if (wrapped)
                writer.endElement();
        });
}

/// Whether the class belongs to one of the W3C standards, whose elements stand in their own namespaces.
bool ofTheW3c(const xsdt& record)
{
    const Namespace space = record.recordClass().space;
    return space == Namespace::Signature || space == Namespace::Encryption;
}

void writeRecord(xml::Writer& writer, const xsdt& record, Place place, Context around)
{
    if (record._xmlname.isEmpty())
        return;
    writer.startElement(record._xmlname);
    if (const Version version = versionOf(record))
        writer.attribute("version", *version);
    const RecordClass& recordClass = record.recordClass();
    Context inside = around;
    if (place == Place::Document || (ofTheW3c(record) && recordClass.space != around.space)) {
        writer.attribute("xmlns", record._xmlnspace());
        inside.space = recordClass.space;
    }
    for (const Member& member : recordClass.members) {
        if (member.form != Form::Attribute)
            continue;
        member.visit(
            record,
            [&](const QString& value) {
                if (!xml::isWhiteSpace(value))
                    writer.attribute(member.element.toString(), value);
            },
            [](const auto&) {});
    }
    for (const Member& member : recordClass.members)
        writeMember(writer, record, member, place, inside);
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

// Without a declaration of their own: the holder that writes them in has it.

QByteArray xsdt::toString() const
{
    xml::Writer writer;
    writeRecord(writer, *this, Place::Inner, {.space = recordClass().space});
    return writer.utf8();
}

QByteArray RecordCollection::toString() const
{
    xml::Writer writer;
    writeEntries(writer, *this, {.space = itemClass().space});
    return writer.utf8();
}

QByteArray ValueCollection::toString() const
{
    xml::Writer writer;
    writeEntries(writer, *this, {});
    return writer.utf8();
}

} // namespace vardel::records
