#pragma once

#include "einvoice/records/xsdt.h"

#include <optional>
#include <vector>

namespace vardel::records {

/// Entries numbered from 1. One that is removed leaves its place emptied, so the others keep their numbers.
template <typename Entry, typename Place>
class NumberedEntries {
public:
    /// The element of one item.
    QString _xmlname;

    // As a record does, a collection keeps its element name when it is moved from or assigned to.
    NumberedEntries() = default;
    explicit NumberedEntries(PlacedAs item) : _xmlname(item.name()) {}
    NumberedEntries(const NumberedEntries&) = default;
    NumberedEntries(NumberedEntries&& other) noexcept : m_places(std::move(other.m_places))
    {
        _xmlname = other._xmlname;
    }
    NumberedEntries& operator=(NumberedEntries other) noexcept
    {
        m_places = std::move(other.m_places);
        return *this;
    }

    /// The places in use, emptied ones included.
    int count() const { return static_cast<int>(m_places.size()); }
    bool esNulo() const { return m_places.empty(); }

    /// Null for an emptied place, and for an index that has no place.
    Entry* Item(int index) { return holds(index) ? &*m_places[index - 1] : nullptr; }
    const Entry* Item(int index) const { return holds(index) ? &*m_places[index - 1] : nullptr; }

    /// Empties a place; 0 stands for the last. Only the last place is also given up.
    void remove(int index = 0)
    {
        if (!esNulo() && (index == 0 || index == count()))
            m_places.pop_back();
        else if (holds(index))
            m_places[index - 1].reset();
    }
    void clear() { m_places = std::vector<Place>{}; }

protected:
    void growTo(int places) { m_places.resize(std::max(places, count())); }

    std::vector<Place> m_places;

private:
    bool holds(int index) const { return index >= 1 && index <= count() && m_places[index - 1]; }
};

/// Records of one class, as the engine sees them. An entry stays where it is in memory until it is removed.
class RecordCollection : public NumberedEntries<xsdt, std::unique_ptr<xsdt>> {
public:
    explicit RecordCollection(const RecordClass& itemClass) : m_itemClass(&itemClass) {}
    RecordCollection(const RecordClass& itemClass, PlacedAs item)
        : NumberedEntries(item), m_itemClass(&itemClass)
    {
    }
    RecordCollection(const RecordCollection& other);
    RecordCollection(RecordCollection&&) noexcept = default;
    RecordCollection& operator=(RecordCollection other) noexcept;

    const RecordClass& itemClass() const { return *m_itemClass; }

    /// Appends a record, which takes the collection's `_xmlname`. Raises an Error unless it is of the item
    /// class.
    xsdt& add(std::unique_ptr<xsdt> record);
    /// Appends copies of the records to the target, which ends with at least as many places as this one.
    void CopyTo(RecordCollection& target) const;
    /// The elements of the entries, one after the other.
    QByteArray toString() const;

private:
    const RecordClass* m_itemClass;
};

/// Plain texts, each written as an element.
class ValueCollection : public NumberedEntries<QString, std::optional<QString>> {
public:
    using NumberedEntries::NumberedEntries;
    void add(QString value) { m_places.emplace_back(std::move(value)); }
    /// Puts each value at the same place of the target.
    void CopyTo(ValueCollection& target) const;
    /// The elements of the entries, one after the other.
    QByteArray toString() const;
};

/// The repeated element of a record: records of the class `Entry`, or plain values when that is QString.
template <typename Entry>
class sdtCollection : public RecordCollection {
public:
    sdtCollection() : RecordCollection(Entry::metadata) {}
    explicit sdtCollection(PlacedAs item) : RecordCollection(Entry::metadata, item) {}

    using RecordCollection::add;
    /// Appends the record, an empty one by default, and gives the entry to be filled further.
    Entry& add(Entry record = {})
    {
        return static_cast<Entry&>(RecordCollection::add(std::make_unique<Entry>(std::move(record))));
    }

    Entry* Item(int index) { return static_cast<Entry*>(RecordCollection::Item(index)); }
    const Entry* Item(int index) const { return static_cast<const Entry*>(RecordCollection::Item(index)); }
};

template <>
class sdtCollection<QString> : public ValueCollection {
public:
    using ValueCollection::ValueCollection;
};

} // namespace vardel::records
