#include "lib/arrays/collection.h"

#include "platform/values/error.h"

namespace vardel {

void collection::add(Value key, Value value)
{
    if (m_held == capacidad())
        m_slots.resize(m_slots.size() + paso);
    m_slots[m_held++] = {std::move(key), std::move(value)};
}

int collection::find(const Value& key) const
{
    for (int position = 1; position <= m_held; ++position) {
        const Value& stored = m_slots[position - 1].clave;
        if (stored.type() != key.type())
            throw Error("El tipo de la clave buscada no coincide con el de las claves de la colección.");
        if (key.type() == ValueType::Text ? stored.text().startsWith(key.text()) : stored == key)
            return position;
    }
    return 0;
}

const Value& collection::item(int position) const
{
    if (position < 1 || position > m_held)
        throw Error(QString("La colección no tiene un elemento en la posición %1.").arg(position));
    return m_slots[position - 1].dato;
}

} // namespace vardel
