// XML elements into records.

#include "einvoice/records/collection.h"
#include "einvoice/records/metadata.h"
#include "einvoice/records/part.h"
#include "einvoice/xml/document.h"
#include "einvoice/xml/markup.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"

#include <malloc.h>

#include <algorithm>
#include <array>

namespace vardel::records {
namespace {

/// Which value a text or a number keeps when it is offered more than one.
enum class Keep { First, Last };

void addEntry(RecordCollection& records, const xml::Element& item)
{
    records.add(records.itemClass().create()).FromNode(item);
}

void addEntry(ValueCollection& values, const xml::Element& item)
{
    values.add(item.text());
}

void readText(QString& text, QString read, Keep keep)
{
    if (!xml::isWhiteSpace(read) && (keep == Keep::Last || xml::isWhiteSpace(text)))
        text = std::move(read);
}

void readNumber(Decimal& number, QStringView read, Keep keep)
{
    if (!xml::isWhiteSpace(read) && (keep == Keep::Last || number.isZero()))
        number = Decimal::leading(read);
}

/// The text of a number is mostly short and in ASCII, and is then read from the parser's bytes, without a
/// string of its own.
void readNumber(Decimal& number, const xml::Element& element, Keep keep)
{
    std::array<char16_t, 64> characters;
    const auto bytes = element.onlyText();
    if (bytes && bytes->size() <= static_cast<qsizetype>(characters.size()) &&
        std::all_of(bytes->begin(), bytes->end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        std::copy(bytes->begin(), bytes->end(), characters.begin());
        readNumber(number, QStringView{characters.data(), bytes->size()}, keep);
    } else {
        readNumber(number, element.text(), keep);
    }
}

void readMember(xsdt& record, const Member& member, const xml::Element& element, Keep keep)
{
    member.visit(
        record, [](Version&) {}, [&](QString& text) { readText(text, element.text(), keep); },
        [&](Decimal& number) { readNumber(number, element, keep); },
        [&](PartHolder& part) { part.made(*member.partClass).FromNode(element); },
        [&](auto& collection) {
            if (element.localName() == member.item) {
                addEntry(collection, element);
                return;
            }
            // Whatever a wrapper holds is an item: the daily report gives the lines of one class two names.
            for (auto item = element.firstChild(); item; item = item->nextSibling())
                addEntry(collection, *item);
        });
}

/// The same as `name == expected`, but the many names of other lengths are told apart without a call.
bool isName(QLatin1StringView name, QStringView expected)
{
    return name.size() == expected.size() && name == expected;
}

/// Whether the member reads a child element of that name.
bool reads(const Member& member, QLatin1StringView name)
{
    return member.form != Form::Attribute &&
           (isName(name, member.element) || (member.isCollection() && isName(name, member.item)));
}

/// Whether the children of the element are freed once they are read, so that the tree shrinks as the records
/// grow.
enum class Children { Kept, Freed };

void readRecord(xsdt& record, const xml::Element& element, Keep keep, Children children = Children::Kept)
{
    const auto members = record.recordClass().members;
    for (const Member& member : members) {
        if (member.form != Form::Attribute)
            continue;
        member.visit(
            record, [&](Version& version) { version = element.attribute(u"version"); },
            [&](QString& text) {
                readText(text, element.attribute(member.element).value_or(QString{}), keep);
            },
            [](auto&) {});
    }

    // No two members of a class read elements of the same name, and the elements mostly come in the order of
    // the members: the search for each begins at the member that read the one before.
    std::size_t start = 0;
    for (auto child = element.firstChild(); child;) {
        const QLatin1StringView name = child->localName();
        for (std::size_t tried = 0, index = start; tried < members.size(); ++tried) {
            if (reads(members[index], name)) {
                readMember(record, members[index], *child, keep);
                start = index;
                break;
            }
            index = index + 1 == members.size() ? 0 : index + 1;
        }
        const auto next = child->nextSibling();
        if (children == Children::Freed)
            child->free();
        child = next;
    }
}

} // namespace

XmlFile xsdt::FromXml(const QString& path)
{
    if (!fileExists(path))
        return XmlFile::Missing;
    // As ReadStringfromFile opens it, but the parser reads it bit by bit.
    QFile file{hostPath(path)};
    if (!file.open(QIODevice::ReadOnly) || !holdFile(file, Sharing::Shared))
        return XmlFile::NotXml;
    {
        const auto document = xml::Document::read(file);
        if (!document)
            return XmlFile::NotXml;
        readRecord(*this, document->documentElement(), Keep::Last, Children::Freed);
    }
    // The tree of a large file took many times its size, which the heap would otherwise keep. That of a
    // small one is left to the next read.
    constexpr qint64 largeFile = 4'000'000;
    if (file.size() >= largeFile)
        malloc_trim(0);
    return XmlFile::Read;
}

void xsdt::FromNode(const xml::Element& element)
{
    readRecord(*this, element, Keep::First);
}

} // namespace vardel::records
