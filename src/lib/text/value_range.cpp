#include "lib/text/value_range.h"

#include "lib/system/value_types.h"
#include "lib/text/string_tokenizer.h"
#include "platform/values/prefix_order.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

Value boundOf(const QString& token, char type)
{
    // The comma parts the list, so decimals follow a point whatever the session's separator is.
    return type == 'N' ? Value{Decimal::leading(token)} : xcast(token, type);
}

} // namespace

zelvRange::zelvRange(const QString& code, char type, const QString& text) : m_code(code), m_type(type)
{
    if (!isBlank(code))
        parse(text);
}

bool zelvRange::parse(const QString& text)
{
    m_list.clear();
    m_count = readList(text) ? static_cast<int>(m_list.size()) : invalid;
    return isValid();
}

bool zelvRange::readList(const QString& text)
{
    enum class State { ValueDue, AfterValue, HighDue, AfterRange };
    State state = State::ValueDue;
    StringTokenizer tokens{text, ",-"};
    tokens.returnSeparators();
    while (tokens.nextToken() != StringTokenizer::None) {
        const QString& token = tokens.svalue();
        const bool isValue = token != "," && token != "-";
        if (isValue && state == State::ValueDue) {
            const Value bound = boundOf(token, m_type);
            m_list.push_back({bound, bound});
            state = State::AfterValue;
        } else if (isValue && state == State::HighDue) {
            m_list.back().high = boundOf(token, m_type);
            state = State::AfterRange;
        } else if (token == "-" && state == State::AfterValue) {
            state = State::HighDue;
        } else if (token == "," && (state == State::AfterValue || state == State::AfterRange)) {
            state = State::ValueDue;
        } else {
            return false;
        }
    }
    return state != State::HighDue;
}

bool zelvRange::isElement(const Value& value) const
{
    if (xtype(value) != m_type || !isValid())
        return false;
    return m_count == everything || std::any_of(m_list.begin(), m_list.end(), [&](const Bounds& bounds) {
               return std::is_gteq(compareWithSought(value, bounds.low)) &&
                      std::is_lteq(compareWithSought(value, bounds.high));
           });
}

zelvRange parseRange(const QString& code, char type, const QString& text)
{
    return {code, type, text};
}

bool rangeValid(const zelvRange& range)
{
    return range.isValid();
}

bool rangeElement(const zelvRange& range, const Value& value)
{
    return range.isElement(value);
}

} // namespace vardel
