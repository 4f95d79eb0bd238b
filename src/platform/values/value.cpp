#include "platform/values/value.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vardel {
namespace {

std::weak_ordering compareTexts(const QString& left, const QString& right)
{
    const auto codeAt = [](const QString& text, qsizetype at) {
        return at < text.size() ? text[at].unicode() : u' ';
    };
    for (qsizetype at = 0, end = std::max(left.size(), right.size()); at < end; ++at) {
        if (codeAt(left, at) != codeAt(right, at))
            return codeAt(left, at) <=> codeAt(right, at);
    }
    return std::weak_ordering::equivalent;
}

auto sortKey(const QDateTime& moment)
{
    return std::pair{moment.date().toJulianDay(), moment.time().msecsSinceStartOfDay()};
}

} // namespace

Value Value::emptyOf(ValueType type)
{
    switch (type) {
    case ValueType::Text:
        return QString{};
    case ValueType::Number:
        return Decimal{};
    case ValueType::Date:
        return QDate{};
    case ValueType::DateTime:
        return QDateTime{};
    case ValueType::Logical:
        return false;
    default:
        return {};
    }
}

ValueType Value::type() const
{
    static constexpr std::array types{ValueType::Null,  ValueType::Text,     ValueType::Number,
                                      ValueType::Date,  ValueType::DateTime, ValueType::Logical,
                                      ValueType::Object};
    return types[m_held.index()];
}

bool Value::isEmpty() const
{
    return type() == ValueType::Text ? isBlank(text()) : *this == emptyOf(type());
}

template <typename Held>
const Held& Value::as(ValueType wanted) const
{
    if (const auto* held = std::get_if<Held>(&m_held))
        return *held;
    throw Error(QString("Se esperaba un dato de tipo %1 y se recibió uno de tipo %2.")
                    .arg(static_cast<char>(wanted))
                    .arg(typeLetter()));
}

const QString& Value::text() const
{
    return as<QString>(ValueType::Text);
}

const Decimal& Value::number() const
{
    return as<Decimal>(ValueType::Number);
}

int Value::integer() const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(number().toInteger(), Limits::min(), Limits::max()));
}

QDate Value::date() const
{
    return as<QDate>(ValueType::Date);
}

const QDateTime& Value::dateTime() const
{
    return as<QDateTime>(ValueType::DateTime);
}

bool Value::logical() const
{
    return as<bool>(ValueType::Logical);
}

const std::shared_ptr<Object>& Value::object() const
{
    return as<std::shared_ptr<Object>>(ValueType::Object);
}

QString Value::toString() const
{
    switch (type()) {
    case ValueType::Text:
        return text();
    case ValueType::Number:
        return number().toString(number().decimals(), sessionSettings().decimalSeparator);
    case ValueType::Date:
        return dateText(date());
    case ValueType::DateTime:
        return dateTimeText(dateTime());
    case ValueType::Logical:
        return logical() ? "T" : "F";
    default:
        return {};
    }
}

std::weak_ordering compareValues(const Value& left, const Value& right)
{
    if (left.type() != right.type())
        return left.typeLetter() <=> right.typeLetter();
    switch (left.type()) {
    case ValueType::Text:
        return compareTexts(left.text(), right.text());
    case ValueType::Number:
        return left.number() <=> right.number();
    case ValueType::Date:
        return left.date().toJulianDay() <=> right.date().toJulianDay();
    case ValueType::DateTime:
        return sortKey(left.dateTime()) <=> sortKey(right.dateTime());
    case ValueType::Logical:
        return left.logical() <=> right.logical();
    default:
        return std::weak_ordering::equivalent;
    }
}

} // namespace vardel
