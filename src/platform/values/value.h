#pragma once

#include "platform/values/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>

namespace vardel {

/// Base of whatever a Value can hold by reference.
class Object {
public:
    virtual ~Object() = default;
};

/// The type of a value; each is its own one-letter code.
enum class ValueType : char {
    Null = 'U',
    Text = 'C',
    Number = 'N',
    Date = 'D',
    DateTime = 'T',
    Logical = 'L',
    Object = 'O',
};

/// A value of any type: a cell of a table, a grid or an array. A default one is null.
class Value {
public:
    Value() = default;
    Value(QString text) : m_held(std::move(text)) {}
    Value(const char* text) : m_held(QString::fromUtf8(text)) {}
    Value(Decimal number) : m_held(std::move(number)) {}
    Value(int number) : m_held(Decimal{number}) {}
    Value(long number) : m_held(Decimal{number}) {}
    Value(long long number) : m_held(Decimal{number}) {}
    Value(QDate date) : m_held(date) {}
    Value(QDateTime moment) : m_held(std::move(moment)) {}
    template <std::same_as<bool> Bool>
    Value(Bool flag) : m_held(flag)
    {
    }
    template <std::derived_from<Object> Class>
    Value(std::shared_ptr<Class> object) : m_held(std::shared_ptr<Object>{std::move(object)})
    {
    }
    Value(double) = delete;

    /// The empty text, 0, the empty date or false; null for the other types.
    static Value emptyOf(ValueType type);

    ValueType type() const;
    char typeLetter() const { return static_cast<char>(type()); }
    bool isNull() const { return type() == ValueType::Null; }
    /// Null, a text of blanks, 0, an empty date or false.
    bool isEmpty() const;

    // Each raises an Error when the value is of another type.
    const QString& text() const;
    const Decimal& number() const;
    /// The whole part of a number, held at the limits of int.
    int integer() const;
    QDate date() const;
    const QDateTime& dateTime() const;
    bool logical() const;
    const std::shared_ptr<Object>& object() const;

    /// As the user reads it: dates day/month/year, numbers with the session's decimal separator.
    QString toString() const;

    /// Exact: the same type and, for texts, the same trailing blanks.
    friend bool operator==(const Value&, const Value&) = default;

private:
    template <typename Held>
    const Held& as(ValueType wanted) const;

    std::variant<std::monostate, QString, Decimal, QDate, QDateTime, bool, std::shared_ptr<Object>> m_held;
};

/// The order of indexes. Texts go by character code, the shorter as if filled with blanks; an empty date
/// comes first; values of different types go by their type letter.
std::weak_ordering compareValues(const Value& left, const Value& right);

} // namespace vardel
