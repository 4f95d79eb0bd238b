#pragma once

#include "platform/values/value.h"

#include <vector>

namespace vardel {

/// Values of any type, last in, first out.
class stack : public Object {
public:
    /// The slots that are added or given up at a time.
    static constexpr int paso = 10;

    /// The number of values held.
    int tope() const { return m_held; }
    /// The number of slots.
    int capacidad() const { return static_cast<int>(m_slots.size()); }
    bool isempty() const { return m_held == 0; }

    void push(Value value);
    /// Raises an Error when the stack is empty.
    Value pop();
    /// Drops every value.
    void empty() { *this = {}; }

private:
    std::vector<Value> m_slots = std::vector<Value>(paso);
    int m_held = 0;
};

// The same operations as plain functions.
bool xIsEmpty(const stack& values);
void xpush(stack& values, Value value);
Value xpop(stack& values);

} // namespace vardel
