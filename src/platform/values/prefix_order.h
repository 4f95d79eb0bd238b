#pragma once

#include "platform/values/value.h"

namespace vardel {

/// As compareValues, except that a text which begins with `sought` counts as equal to it.
inline std::weak_ordering compareWithSought(const Value& value, const Value& sought)
{
    if (value.type() == ValueType::Text && sought.type() == ValueType::Text)
        return compareValues(value.text().left(sought.text().size()), sought);
    return compareValues(value, sought);
}

} // namespace vardel
