#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>
#include <string>

namespace vardel {

/// An exact decimal number of any length. 1.5 and 1.50 are the same value.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer whole) : Decimal(fromWhole(static_cast<long long>(whole)))
    {
    }
    Decimal(bool) = delete;

    /// Reads "-12.50": a sign, digits and a point, with blanks around them. Nothing else is accepted.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that a text begins with; 0 when there is none.
    static Decimal leading(QStringView text, QChar point = u'.');
    /// The shortest decimal that reads back as `number`; 0 for infinity and not-a-number.
    static Decimal fromDouble(double number);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    /// Decimals up to the last one that is not 0.
    int decimals() const { return m_scale; }
    /// Digits before the point; 0 for a value below 1.
    int wholeDigits() const;

    Decimal abs() const;
    /// Halves go away from zero.
    Decimal rounded(int decimals = 0) const;
    Decimal truncated(int decimals = 0) const;
    /// This number times ten to the power `places`.
    Decimal shifted(int places) const;
    /// The quotient rounded to `decimals`. Raises an Error when the divisor is 0.
    Decimal dividedBy(const Decimal& divisor, int decimals) const;

    /// With a point, no exponent and no trailing zeros.
    QString toString() const;
    /// Rounded to exactly `decimals` decimals.
    QString toString(int decimals, QChar point = u'.') const;
    /// The whole part, held at the limits of the type.
    long long toInteger() const;
    /// For files and charts that take nothing else.
    double toDouble() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) { return left + -right; }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    friend bool operator==(const Decimal&, const Decimal&) = default;
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    Decimal(std::string digits, int scale, bool negative);
    static Decimal fromWhole(long long whole);
    static Decimal scan(QStringView text, QChar point, qsizetype& used);
    std::string digitsAtScale(int scale) const;

    // The value is m_digits / 10^m_scale. No leading zeros and no trailing decimal zeros are kept,
    // so equal values have equal members.
    std::string m_digits;
    int m_scale = 0;
    bool m_negative = false;
};

/// A decimal constant, as in 12.50_dec.
Decimal operator""_dec(const char* literal);

} // namespace vardel
