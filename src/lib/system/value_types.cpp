#include "lib/system/value_types.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/session_settings.h"

namespace vardel {

char xtype(const Value& value)
{
    return value.typeLetter();
}

bool xisNull(const Value& value)
{
    return value.isNull();
}

Value xcast(const Value& value, char type)
{
    const auto converts = [&](char from, char to) { return xtype(value) == from && type == to; };
    if (xtype(value) == type)
        return value;
    if (converts('D', 'C') || converts('T', 'C'))
        return value.toString();
    if (converts('N', 'C'))
        return value.number().toString(0);
    if (converts('C', 'N'))
        return Decimal::leading(value.text(), sessionSettings().decimalSeparator);
    if (converts('C', 'D'))
        return parseDateTime(value.text()).value_or(QDateTime{}).date();
    if (converts('C', 'T'))
        return parseDateTime(value.text()).value_or(QDateTime{});
    if (converts('D', 'T'))
        return value.date().startOfDay();
    if (converts('T', 'D'))
        return value.dateTime().date();
    return Value::emptyOf(static_cast<ValueType>(type));
}

Value xmin(const Value& first, const Value& second)
{
    if (first.type() != second.type())
        throw Error("No se pueden comparar datos de distinto tipo.");
    return std::is_lt(compareValues(second, first)) ? second : first;
}

} // namespace vardel
