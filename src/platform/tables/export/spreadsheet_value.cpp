/*
 * Converts values to what a spreadsheet cell can hold. spreadsheetValue has to come first: it
 * drops empty dates and turns early ones into text, and spreadsheetNumber relies on that, as it
 * does not check its dates.
 */
#include "platform/tables/export/spreadsheet_value.h"

#include "platform/values/dates.h"

namespace vardel {
namespace {

// Some programs count a 29 February 1900 and others do not; they agree on the day numbers from 1 March on.
constexpr int firstSafeDay = 61;

qint64 dayNumber(QDate date)
{
    // This start makes 1 January 1900 day 2 and 1 March 1900 day 61, the first on which both ways
    // of counting agree.
    static const QDate dayZero{1899, 12, 30};
    return dayZero.daysTo(date);
}

} // namespace

Value spreadsheetValue(Value value)
{
    switch (value.type()) {
    case ValueType::Text:
        if (value.text().isEmpty())
            return {};
        break;
    case ValueType::Date:
        if (!value.date().isValid())
            return {};
        // 28 February 1900 is day 60 and becomes a text; 1 March stays a date.
        if (dayNumber(value.date()) < firstSafeDay)
            return dateText(value.date(), YearDigits::Four);
        break;
    case ValueType::DateTime:
        if (!value.dateTime().date().isValid())
            return {};
        if (dayNumber(value.dateTime().date()) < firstSafeDay)
            return dateTimeText(value.dateTime(), YearDigits::Four);
        break;
    // An object has no form in a cell; the null makes forEachCell skip it.
    case ValueType::Object:
        return {};
    default:
        break;
    }
    return value;
}

bool isDate(const Value& value)
{
    return value.type() == ValueType::Date || value.type() == ValueType::DateTime;
}

double spreadsheetNumber(const Value& value)
{
    constexpr double millisecondsPerDay = 86'400'000;
    switch (value.type()) {
    case ValueType::Date:
        return static_cast<double>(dayNumber(value.date()));
    // The time is a fraction of the day: noon on 1 March 1900 gives 61.5.
    case ValueType::DateTime:
        return static_cast<double>(dayNumber(value.dateTime().date())) +
               value.dateTime().time().msecsSinceStartOfDay() / millisecondsPerDay;
    case ValueType::Logical:
        return value.logical() ? 1 : 0;
    default:
        return value.number().toDouble();
    }
}

QString spreadsheetDateFormat(ValueType type)
{
    return type == ValueType::Date ? "dd/mm/yyyy" : type == ValueType::DateTime ? "dd/mm/yyyy hh:mm:ss" : "";
}

} // namespace vardel
