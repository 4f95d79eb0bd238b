#include "lib/arrays/stack.h"

#include "platform/values/error.h"

#include <utility>

namespace vardel {

void stack::push(Value value)
{
    if (m_held == capacidad())
        m_slots.resize(m_slots.size() + paso);
    m_slots[m_held++] = std::move(value);
}

Value stack::pop()
{
    if (isempty())
        throw Error("La pila está vacía.");
    Value top = std::exchange(m_slots[--m_held], {});
    if (capacidad() > paso && capacidad() - m_held >= paso)
        m_slots.resize(m_slots.size() - paso);
    return top;
}

bool xIsEmpty(const stack& values)
{
    return values.isempty();
}

void xpush(stack& values, Value value)
{
    values.push(std::move(value));
}

Value xpop(stack& values)
{
    return values.pop();
}

} // namespace vardel
