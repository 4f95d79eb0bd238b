#include "einvoice/records/xsdt.h"

#include "einvoice/records/class_table.h"
#include "einvoice/records/collection.h"
#include "einvoice/records/part.h"
#include "einvoice/xml/identifiers.h"
#include "einvoice/xml/markup.h"
#include "platform/host/settings.h"
#include "platform/values/error.h"

#include <algorithm>

namespace vardel::records {

QString xsdt::_xmlnspace() const
{
    switch (m_class->space) {
    case Namespace::Cfe:
        return settings::cfeNamespace();
    case Namespace::Service:
        return settings::dgiNamespace();
    case Namespace::Signature:
        return xml::id::signature;
    case Namespace::Encryption:
        return xml::id::encryption;
    case Namespace::Own:
        return "Vardel";
    case Namespace::None:
        break;
    }
    return {};
}

QString xsdt::_sdtid() const
{
    return classKey(*m_class);
}

bool xsdt::esNulo() const
{
    return std::all_of(m_class->members.begin(), m_class->members.end(), [this](const Member& member) {
        return member.visit(
            *this, [](const QString& text) { return xml::isWhiteSpace(text); },
            [](const Decimal& number) { return number.isZero(); },
            [](const Version& version) { return !version || xml::isWhiteSpace(*version); },
            [](const auto& recordOrCollection) { return recordOrCollection.esNulo(); });
    });
}

void xsdt::Clear()
{
    for (const Member& member : m_class->members) {
        member.visit(
            *this, [](Decimal& number) { number = 0; },
            [](Version& version) {
                if (version)
                    version->clear();
            },
            [](PartHolder& part) { part.Clear(); }, [](auto& textOrCollection) { textOrCollection.clear(); });
    }
}

void xsdt::CopyTo(xsdt& target) const
{
    if (target.m_class != m_class) {
        throw Error(QString{"No se puede copiar un registro %1 en un registro %2."}.arg(
            m_class->name, target.m_class->name));
    }
    for (const Member& member : m_class->members) {
        member.visit(*this, [&]<typename Type>(const Type& source) {
            Type& copy = *std::get<Type*>(member.addressIn(target));
            if constexpr (requires { source.CopyTo(copy); })
                source.CopyTo(copy);
            else
                copy = source;
        });
    }
}

std::unique_ptr<xsdt> xsdt::clone() const
{
    auto copy = New();
    CopyTo(*copy);
    return copy;
}

std::unique_ptr<xsdt> xsdt::New() const
{
    return m_class->create();
}

} // namespace vardel::records
