/*
 * Keeps a running result, the operator that waits for its second operand, and the number being
 * typed. An operator key first carries out the waiting one and then waits in its turn, so 2 + 3 *
 * 4 = gives 20.
 */
#include "platform/forms/controls/calculator.h"

#include "platform/values/session_settings.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

constexpr int longestEntry = 15;
constexpr int keptDecimals = 8;

} // namespace

void Calculator::press(QChar key)
{
    const bool mark = key == u'.' || key == u',';
    if (isAsciiDigit(key) || (mark && !m_typed.contains(u'.'))) {
        m_failed = false;
        // Both marks are kept as a point, which counts towards the length; digits beyond the limit
        // are dropped.
        if (m_typed.size() < longestEntry)
            m_typed += mark ? QChar{u'.'} : key;
    } else if (QStringView{u"+-*/="}.contains(key)) {
        applyOperator();
        m_operator = key;
    } else if (key == u'\b') {
        m_typed.chop(1);
    } else if (key.toUpper() == u'C') {
        *this = Calculator{0};
    }
}

void Calculator::applyOperator()
{
    // With no new number there is nothing to apply, so a second operator key merely replaces the
    // first.
    if (m_typed.isEmpty())
        return;
    const Decimal operand = value();
    m_typed.clear();
    // A division by zero ends in the last branch below, which leaves the zero as the result.
    m_failed = m_operator == u'/' && operand.isZero();
    if (m_operator == u'+')
        m_result += operand;
    else if (m_operator == u'-')
        m_result -= operand;
    else if (m_operator == u'*')
        m_result = (m_result * operand).rounded(keptDecimals);
    else if (m_operator == u'/' && !m_failed)
        m_result = m_result.dividedBy(operand, keptDecimals);
    else
        m_result = operand;
}

Decimal Calculator::value() const
{
    return m_typed.isEmpty() ? m_result : Decimal::leading(m_typed);
}

QString Calculator::display() const
{
    if (m_failed)
        return "División por cero";
    return (m_typed.isEmpty() ? m_result.toString() : QString{m_typed})
        .replace(u'.', sessionSettings().decimalSeparator);
}

} // namespace vardel
