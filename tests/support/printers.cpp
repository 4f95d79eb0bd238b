/*
 * The overloads lean on one another: a row prints its fields through testing::PrintToString, while
 * dates and values end in the QString overload, which adds the quotes.
 */
#include "support/printers.h"

#include <gtest/gtest.h>

// Argument-dependent lookup finds PrintTo in the namespace of its argument, so these must stand
// where Qt declares its types.
QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDate& date, std::ostream* out)
{
    PrintTo(date.toString(Qt::ISODate), out);
}

void PrintTo(const QDateTime& moment, std::ostream* out)
{
    PrintTo(moment.toString(Qt::ISODate), out);
}

QT_END_NAMESPACE

namespace vardel {

void PrintTo(const Decimal& number, std::ostream* out)
{
    *out << number.toString().toStdString();
}

void PrintTo(const Value& value, std::ostream* out)
{
    *out << value.typeLetter();
    PrintTo(value.toString(), out);
}

void PrintTo(const Row& row, std::ostream* out)
{
    // Each field is followed by a blank, the last one too.
    for (const QString& name : row.names())
        *out << name.toStdString() << '=' << testing::PrintToString(row[name]) << ' ';
}

} // namespace vardel
