#pragma once

#include "einvoice/records/metadata.h"
#include "einvoice/records/xsdt.h"

namespace vardel::records {

/// A member record. It is made when it is first reached for a change, and then lasts as long as its holder,
/// so that a record costs what it holds and not every part that its class could hold. One not made yet
/// counts as a new, empty record of its class in every operation.
class PartHolder {
public:
    explicit PartHolder(PlacedAs place) : m_element(place.element.utf16()) {}
    /// A copy of what the other holds.
    PartHolder(const PartHolder& other);
    PartHolder(PartHolder&& other) noexcept = default;
    /// The record, once made, stays where it is, and takes the other's values.
    PartHolder& operator=(const PartHolder& other);
    ~PartHolder();

    /// Null until the record has been made.
    xsdt* held() { return m_record.get(); }
    const xsdt* held() const { return m_record.get(); }
    /// The record, made now when it has not been, as a record of that class.
    xsdt& made(const RecordClass& recordClass);
    /// The element in which the holder places the record.
    PlacedAs place() const { return {QStringView{m_element}}; }

    bool esNulo() const { return !m_record || m_record->esNulo(); }
    void Clear();
    /// Copies the members as xsdt::CopyTo does; into a target not made yet only when this one is made.
    void CopyTo(PartHolder& target) const;

private:
    std::unique_ptr<xsdt> m_record;
    /// A literal.
    const char16_t* m_element;
};

/// A member record of the class `Record`, reached as through a pointer: `cfe.efact->encabezado->iddoc`.
/// Reaching it for a change makes it; reaching it through a const holder does not, and gives an empty
/// record when it has not been made.
template <typename Record>
class Part : public PartHolder {
public:
    using element_type = Record;
    using PartHolder::PartHolder;

    /// The record takes the values, but keeps its element name.
    Part& operator=(const Record& values)
    {
        **this = values;
        return *this;
    }

    Record& operator*() { return static_cast<Record&>(made(Record::metadata)); }
    const Record& operator*() const
    {
        return static_cast<const Record&>(held() ? *held() : Record::metadata.empty());
    }
    Record* operator->() { return &**this; }
    const Record* operator->() const { return &**this; }
};

} // namespace vardel::records
