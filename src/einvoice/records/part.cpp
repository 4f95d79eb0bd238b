#include "einvoice/records/part.h"

namespace vardel::records {

PartHolder::PartHolder(const PartHolder& other)
    : m_record(other.m_record ? other.m_record->recordClass().copy(*other.m_record) : nullptr),
      m_element(other.m_element)
{
}

PartHolder& PartHolder::operator=(const PartHolder& other)
{
    if (this == &other)
        return *this;
    if (other.m_record) {
        const RecordClass& recordClass = other.m_record->recordClass();
        recordClass.assign(made(recordClass), *other.m_record);
    } else if (m_record) {
        const RecordClass& recordClass = m_record->recordClass();
        recordClass.assign(*m_record, recordClass.empty());
    }
    return *this;
}

PartHolder::~PartHolder() = default;

xsdt& PartHolder::made(const RecordClass& recordClass)
{
    if (!m_record) {
        m_record = recordClass.create();
        m_record->_xmlname = place().name();
    }
    return *m_record;
}

void PartHolder::Clear()
{
    if (m_record)
        m_record->Clear();
}

void PartHolder::CopyTo(PartHolder& target) const
{
    if (m_record)
        m_record->CopyTo(target.made(m_record->recordClass()));
    else if (target.m_record)
        target.m_record->recordClass().empty().CopyTo(*target.m_record);
}

} // namespace vardel::records
