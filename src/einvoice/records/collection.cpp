/*
 * Copies, assigns and appends entries while keeping two rules: a record carries the element name
 * of its collection, and emptied places count.
 */
#include "einvoice/records/collection.h"

#include "einvoice/records/metadata.h"
#include "platform/values/error.h"

namespace vardel::records {

RecordCollection::RecordCollection(const RecordCollection& other) : RecordCollection(*other.m_itemClass)
{
    // Set before the loop, since add() passes the name on to each record.
    _xmlname = other._xmlname;
    for (const auto& record : other.m_places) {
        if (record)
            add(record->clone());
        else
            m_places.emplace_back();
    }
}

RecordCollection& RecordCollection::operator=(RecordCollection other) noexcept
{
    // The name stays that of this collection, so the records taken over are renamed.
    m_itemClass = other.m_itemClass;
    m_places = std::move(other.m_places);
    for (const auto& record : m_places) {
        if (record)
            record->_xmlname = _xmlname;
    }
    return *this;
}

xsdt& RecordCollection::add(std::unique_ptr<xsdt> record)
{
    // Each class has a single metadata object, so comparing addresses is enough.
    if (!record || &record->recordClass() != m_itemClass)
        throw Error(QString{"La colección solo admite registros %1."}.arg(m_itemClass->name));
    record->_xmlname = _xmlname;
    return *m_places.emplace_back(std::move(record));
}

void RecordCollection::CopyTo(RecordCollection& target) const
{
    const int places = count(); // the target may be this very collection
    for (int index = 1; index <= places; ++index) {
        if (const xsdt* record = Item(index))
            target.add(record->clone());
    }
    // Emptied places are not copied but made up for at the end: A, empty, C into an empty target
    // gives A, C, empty.
    target.growTo(places);
}

void ValueCollection::CopyTo(ValueCollection& target) const
{
    target.growTo(count());
    for (std::size_t place = 0; place < m_places.size(); ++place) {
        // An emptied place leaves the target's value: a, empty, c onto x, y gives a, y, c.
        if (m_places[place])
            target.m_places[place] = m_places[place];
    }
}

} // namespace vardel::records
