#pragma once

#include "platform/values/value.h"

#include <optional>

class QFontMetrics;

namespace vardel {

/// What a field or a grid column takes, and how it shows it.
struct Mask {
    ValueType type = ValueType::Text;
    /// Characters on the screen, with the decimal separator and the slashes of a date.
    int width = 0;
    int decimals = 0;
    bool upperCase = false;

    int wholeDigits() const { return decimals > 0 ? width - decimals - 1 : width; }
    Value emptyValue() const;

    QString format(const Value& value) const;
    /// Whether the character has a place anywhere in the field.
    bool takes(QChar character) const;
    /// What the user is left with after typing or pasting `text`; nothing when it is refused as a whole.
    std::optional<QString> accept(const QString& text) const;
    /// The value of an accepted text; nothing for an impossible date.
    std::optional<Value> parse(const QString& text) const;

    int pixels(const QFontMetrics& font) const;
    Qt::Alignment alignment() const;

    friend bool operator==(const Mask&, const Mask&) = default;
};

namespace mask {

constexpr Mask text(int width)
{
    return {.type = ValueType::Text, .width = width};
}

constexpr Mask upper(int width)
{
    return {.type = ValueType::Text, .width = width, .upperCase = true};
}

/// digits(7, 2) is "9999999.99".
constexpr Mask digits(int whole, int decimals = 0)
{
    return {
        .type = ValueType::Number, .width = whole + (decimals > 0 ? decimals + 1 : 0), .decimals = decimals};
}

/// "99/99/99" and "99/99/9999".
inline constexpr Mask shortDate{.type = ValueType::Date, .width = 8};
inline constexpr Mask longDate{.type = ValueType::Date, .width = 10};

} // namespace mask
} // namespace vardel
