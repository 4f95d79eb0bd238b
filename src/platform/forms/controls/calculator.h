#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// A pocket calculator in exact decimals, working from left to right.
class Calculator {
public:
    explicit Calculator(Decimal start) : m_result(std::move(start)) {}

    /// A digit, either decimal mark, one of + - * / =, C to clear, or backspace. Other keys do nothing.
    void press(QChar key);

    /// After a division by zero, until the next number is begun.
    bool failed() const { return m_failed; }
    Decimal value() const;
    QString display() const;

private:
    void applyOperator();

    Decimal m_result;
    QChar m_operator = u'=';
    QString m_typed;
    bool m_failed = false;
};

} // namespace vardel
