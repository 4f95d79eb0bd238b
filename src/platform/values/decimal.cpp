/*
 * Does exact decimal arithmetic by hand on strings of digits, with the point kept apart as a
 * scale. Operators bring both numbers to a common scale, work on them as whole numbers with the
 * helpers below, and hand the raw digits to the private constructor. That constructor restores the
 * one normal form of each value, on which the defaulted == and the length comparison of digits
 * depend.
 */
#include "platform/values/decimal.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vardel {
namespace {

// Arithmetic on whole numbers written as digits, most significant first, without leading zeros.
using Digits = std::string;

void dropLeadingZeros(Digits& digits)
{
    // Zero becomes the empty string: no other digit is found, and erasing npos characters removes
    // them all.
    digits.erase(0, digits.find_first_not_of('0'));
}

std::strong_ordering compare(const Digits& left, const Digits& right)
{
    // The longer number is the greater, which holds only without leading zeros: "99" comes before
    // "100", though '9' is above '1'.
    return left.size() != right.size() ? left.size() <=> right.size() : left <=> right;
}

/// larger + sign * smaller.
Digits combine(Digits larger, const Digits& smaller, int sign)
{
    // For a sign of -1 `larger` must not be below `smaller`, because a borrow left over after the
    // first digit would be lost.
    int carry = 0;
    auto other = smaller.rbegin();
    for (auto digit = larger.rbegin(); digit != larger.rend(); ++digit) {
        const int sum = *digit - '0' + carry + (other != smaller.rend() ? sign * (*other++ - '0') : 0);
        // A negative sum borrows ten from the next digit: in 100 - 1 the last digit comes to -1,
        // is written as 9 and carries -1 onward.
        carry = sum < 0 ? -1 : sum / 10;
        *digit = static_cast<char>('0' + sum - carry * 10);
    }
    if (carry > 0)
        larger.insert(larger.begin(), '1');
    dropLeadingZeros(larger);
    return larger;
}

Digits multiply(const Digits& left, const Digits& right)
{
    Digits product(left.size() + right.size(), '0');
    for (auto i = left.size(); i-- > 0;) {
        int carry = 0;
        for (auto j = right.size(); j-- > 0;) {
            // The sum is at most 9 + 81 + 9 = 99, so the carry stays a single digit.
            const int sum = product[i + j + 1] - '0' + (left[i] - '0') * (right[j] - '0') + carry;
            product[i + j + 1] = static_cast<char>('0' + sum % 10);
            carry = sum / 10;
        }
        // No earlier row has reached this position, so the carry can be stored without adding. It
        // may be a leading 0, which the Decimal constructor drops.
        product[i] = static_cast<char>('0' + carry);
    }
    return product;
}

Digits divide(const Digits& dividend, const Digits& divisor)
{
    Digits quotient;
    Digits rest;
    // Long division by repeated subtraction: 125 / 5 brings down 1, 12 and 25 and gives "025". The
    // rest stays below the divisor between steps, so `times` never passes '9'. The divisor must
    // not be zero, or the subtraction would never end; dividedBy() refuses it beforehand.
    for (const char digit : dividend) {
        rest += digit;
        dropLeadingZeros(rest);
        char times = '0';
        for (; std::is_gteq(compare(rest, divisor)); ++times)
            rest = combine(std::move(rest), divisor, -1);
        quotient += times;
    }
    return quotient;
}

} // namespace

Decimal::Decimal(std::string digits, int scale, bool negative) : m_digits(std::move(digits)), m_scale(scale)
{
    dropLeadingZeros(m_digits);
    // Zero has no digits, no scale and no minus sign, whatever was passed in, so there is no
    // negative zero.
    if (m_digits.empty()) {
        m_scale = 0;
        return;
    }
    // A negative scale stands for zeros before the point: "15" at scale -1 becomes "150" at scale
    // 0.
    for (; m_scale < 0; ++m_scale)
        m_digits += '0';
    // Only zeros after the point go: 12.50 becomes "125" at scale 1, while 100 keeps its zeros.
    for (; m_scale > 0 && m_digits.back() == '0'; --m_scale)
        m_digits.pop_back();
    m_negative = negative;
}

Decimal Decimal::fromWhole(long long whole)
{
    const auto magnitude = static_cast<unsigned long long>(whole);
    // Negating the unsigned value also works for the lowest long long, whose magnitude the signed
    // type cannot hold.
    return {std::to_string(whole < 0 ? 0 - magnitude : magnitude), 0, whole < 0};
}

Decimal Decimal::scan(QStringView text, QChar point, qsizetype& used)
{
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    Digits digits;
    int scale = 0;
    for (bool inDecimals = false; at < text.size(); ++at) {
        if (isAsciiDigit(text[at])) {
            digits += text[at].toLatin1();
            scale += inDecimals ? 1 : 0;
        } else if (text[at] == point && !inDecimals) {
            inDecimals = true;
        } else {
            break;
        }
    }
    // A sign or a point without digits counts as no number. For "3.5kg" the digits are "35", the
    // scale is 1 and `used` is 3.
    used = digits.empty() ? 0 : at;
    return {std::move(digits), scale, negative};
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype used = 0;
    Decimal number = scan(text, u'.', used);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return number;
}

Decimal Decimal::leading(QStringView text, QChar point)
{
    qsizetype used = 0;
    return scan(text.trimmed(), point, used);
}

Decimal Decimal::fromDouble(double number)
{
    return std::isfinite(number) ? leading(QString::number(number, 'f', QLocale::FloatingPointShortest))
                                 : Decimal{};
}

int Decimal::wholeDigits() const
{
    // 0.05 is "5" at scale 2, which would give -1.
    return std::max(0, static_cast<int>(m_digits.size()) - m_scale);
}

Decimal Decimal::abs() const
{
    return m_negative ? -*this : *this;
}

Decimal Decimal::rounded(int decimals) const
{
    if (m_scale <= decimals)
        return *this;
    // Adds half a unit of the last kept place, away from zero, and cuts: 2.345 to two decimals
    // becomes 2.350, then 2.35. Negative `decimals` round before the point: 1250 to -2 gives 1300.
    return (*this + Decimal{"5", decimals + 1, m_negative}).truncated(decimals);
}

Decimal Decimal::truncated(int decimals) const
{
    if (m_scale <= decimals)
        return *this;
    // The number can have fewer digits than are to be dropped: 0.005 cut to one decimal has a
    // single digit, and leaves zero.
    const auto dropped = std::min<std::size_t>(m_digits.size(), m_scale - decimals);
    return {m_digits.substr(0, m_digits.size() - dropped), decimals, m_negative};
}

Decimal Decimal::shifted(int places) const
{
    return {m_digits, m_scale - places, m_negative};
}

Decimal Decimal::dividedBy(const Decimal& divisor, int decimals) const
{
    if (divisor.isZero())
        throw Error("División por cero.");
    const int scale = std::max(m_scale, divisor.m_scale);
    // One digit more than asked for is enough to round on: 2 / 3 to two decimals is 2000 / 3 =
    // 666, thus 0.666, and rounds to 0.67.
    const int kept = std::max(decimals, 0) + 1;
    const Digits quotient = divide(digitsAtScale(scale + kept), divisor.digitsAtScale(scale));
    return Decimal{quotient, kept, m_negative != divisor.m_negative}.rounded(decimals);
}

std::string Decimal::digitsAtScale(int scale) const
{
    Digits digits = m_digits;
    // `scale` must not be below m_scale, since digits are only appended here. Zero stays empty at
    // every scale, as compare() expects.
    if (!isZero())
        digits.append(scale - m_scale, '0');
    return digits;
}

QString Decimal::toString() const
{
    return toString(m_scale);
}

QString Decimal::toString(int decimals, QChar point) const
{
    decimals = std::max(decimals, 0);
    const Decimal number = rounded(decimals);
    const Digits digits = number.digitsAtScale(decimals);
    // Leaves at least one digit before the point: 0.05 to two decimals is "5", filled to "005" and
    // then "0.05".
    QString text = QString::fromLatin1(digits.data(), std::ssize(digits)).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        text.insert(text.size() - decimals, point);
    // The sign is taken after rounding, so -0.001 to two decimals gives "0.00" without a minus.
    if (number.m_negative)
        text.prepend(u'-');
    return text;
}

long long Decimal::toInteger() const
{
    long long whole = 0;
    // Without whole digits the range is empty; from_chars then leaves `whole` at 0.
    const auto read = std::from_chars(m_digits.data(), m_digits.data() + wholeDigits(), whole);
    if (read.ec == std::errc::result_out_of_range)
        return m_negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return m_negative ? -whole : whole;
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

Decimal Decimal::operator-() const
{
    return {m_digits, m_scale, !m_negative};
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    const int scale = std::max(left.m_scale, right.m_scale);
    const Digits first = left.digitsAtScale(scale);
    const Digits second = right.digitsAtScale(scale);
    // Numbers of unlike sign are subtracted, the smaller magnitude from the greater, whose sign
    // the result takes: 5 + -7 is -(7 - 5).
    const int sign = left.m_negative == right.m_negative ? 1 : -1;
    if (std::is_gteq(compare(first, second)))
        return {combine(first, second, sign), scale, left.m_negative};
    return {combine(second, first, sign), scale, right.m_negative};
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    return {multiply(left.m_digits, right.m_digits), left.m_scale + right.m_scale,
            left.m_negative != right.m_negative};
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    if (left.m_negative != right.m_negative)
        return right.m_negative <=> left.m_negative;
    const int scale = std::max(left.m_scale, right.m_scale);
    const Digits first = left.digitsAtScale(scale);
    const Digits second = right.digitsAtScale(scale);
    // Of two negative numbers the one with the greater magnitude is the lower.
    return left.m_negative ? compare(second, first) : compare(first, second);
}

Decimal operator""_dec(const char* literal)
{
    // The literal arrives as its source text, so 0.1_dec never passes through a double. Digit
    // separators are removed because scanning would stop at them.
    return Decimal::leading(QString::fromLatin1(literal).remove(u'\''));
}

} // namespace vardel
