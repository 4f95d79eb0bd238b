#pragma once

#include "platform/values/value.h"

#include <vector>

namespace vardel {

/// A list of values and ranges, as in "1-5,8,10-12".
class zelvRange : public Object {
public:
    /// `type` is the type letter of the values: N, C, or D with dates written as 5/3/15.
    /// With a blank `code` the text is not read, and the range holds every value of that type.
    zelvRange(const QString& code, char type, const QString& text);

    /// Replaces the list, and tells whether the text was valid. An empty one, or a last comma, is.
    bool parse(const QString& text);
    bool isValid() const { return m_count != invalid; }
    /// A text that begins with a bound counts as equal to it. An invalid range holds nothing.
    bool isElement(const Value& value) const;

    /// The number of values and ranges read; -1 when the text was invalid, -2 when it holds every value.
    int tope() const { return m_count; }
    char tipo() const { return m_type; }
    const QString& codigo() const { return m_code; }

private:
    static constexpr int invalid = -1;
    static constexpr int everything = -2;

    struct Bounds {
        Value low;
        Value high;
    };

    bool readList(const QString& text);

    QString m_code;
    char m_type;
    int m_count = everything;
    std::vector<Bounds> m_list;
};

// The same operations as plain functions.
zelvRange parseRange(const QString& code, char type, const QString& text);
bool rangeValid(const zelvRange& range);
bool rangeElement(const zelvRange& range, const Value& value);

} // namespace vardel
