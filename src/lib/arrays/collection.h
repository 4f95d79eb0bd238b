#pragma once

#include "platform/values/value.h"

#include <vector>

namespace vardel {

/// An ordered list of keys with their values, both of any type. Keys may repeat; positions count from 1.
class collection : public Object {
public:
    /// The slots that are added at a time.
    static constexpr int paso = 10;

    /// The number of pairs held.
    int tope() const { return m_held; }
    /// The number of slots.
    int capacidad() const { return static_cast<int>(m_slots.size()); }

    void add(Value key, Value value);
    /// The position of the first matching key, or 0. A text key matches when it begins with `key`.
    /// Raises an Error when it meets a key of another type.
    int find(const Value& key) const;
    /// Raises an Error when there is no such position.
    const Value& item(int position) const;
    /// Drops every pair.
    void empty() { *this = {}; }

private:
    struct Pair {
        Value clave;
        Value dato;
    };

    std::vector<Pair> m_slots = std::vector<Pair>(paso);
    int m_held = 0;
};

} // namespace vardel
