/*
 * Translates between the bytes of one DBF cell and a Value, in both directions. field(), decode()
 * and encode() all go by knownType, which reduces a column to a type that can be handled at its
 * declared width, or to M, which reads as empty text and takes only empty values. decode() answers
 * unreadable numbers and dates with nothing, while encode() raises an Error for a value that does
 * not fit. The cell given to decode() must be as wide as the column, since bytes are taken at
 * fixed places.
 */
#include "platform/tables/dbf_cells.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace vardel {
namespace {

constexpr int currencyDecimals = 4;
constexpr int lastYear = 9999;

/// The column's type when we can read it, otherwise M.
char knownType(const DbfColumn& column)
{
    switch (column.type) {
    case 'C':
    case 'N':
    case 'F':
        return column.type;
    // The binary readers take a fixed number of bytes, so a column of another width is treated as
    // M rather than read past its end.
    case 'L':
        return column.width == 1 ? 'L' : 'M';
    case 'I':
        return column.width == 4 ? 'I' : 'M';
    case 'D':
    case 'T':
    case 'B':
    case 'Y':
        return column.width == 8 ? column.type : 'M';
    default:
        return 'M';
    }
}

/// Programs fill a cell that holds nothing with one of several characters.
bool holdsOnly(QByteArrayView cell, std::string_view fillers)
{
    return std::all_of(cell.begin(), cell.end(),
                       [=](char byte) { return byte == 0 || fillers.find(byte) != std::string_view::npos; });
}

std::optional<Value> decodeNumber(QByteArrayView cell)
{
    if (holdsOnly(cell, " *.-"))
        return Decimal{};
    // A cell of "12,50" becomes "12.50", and NUL bytes become spaces.
    const QString text = QString::fromLatin1(cell).replace(u'\0', u' ').replace(u',', u'.');
    if (const auto number = Decimal::parse(text))
        return *number;
    bool hasExponent = false;
    const double number = text.toDouble(&hasExponent);
    if (!hasExponent || !std::isfinite(number))
        return std::nullopt;
    return Decimal::fromDouble(number);
}

std::optional<Value> decodeDate(QByteArrayView cell)
{
    if (holdsOnly(cell, " 0"))
        return QDate{};
    // The cell "20240315" splits into 2024, 3 and 15. A part that is no number becomes 0, which no
    // valid date contains.
    const QDate date{cell.first(4).toInt(), cell.sliced(4, 2).toInt(), cell.last(2).toInt()};
    return date.isValid() ? std::optional<Value>{date} : std::nullopt;
}

/// A Julian day, then the milliseconds since midnight.
std::optional<Value> decodeDateTime(QByteArrayView cell)
{
    if (holdsOnly(cell, " "))
        return QDateTime{};
    const QDate date = QDate::fromJulianDay(qFromLittleEndian<qint32>(cell.data()));
    // Outside 0 to 86,399,999 milliseconds the time is invalid, and the cell gives nothing.
    const QTime time = QTime::fromMSecsSinceStartOfDay(qFromLittleEndian<qint32>(cell.data() + 4));
    if (date.year() < 1 || date.year() > lastYear || !time.isValid())
        return std::nullopt;
    return QDateTime{date, time};
}

template <typename Number>
QByteArray littleEndian(Number number)
{
    QByteArray bytes(sizeof number, Qt::Uninitialized);
    qToLittleEndian(number, bytes.data());
    return bytes;
}

Error doesNotFit(const Value& value, const QString& field)
{
    return Error(QString("El dato \"%1\" no cabe en el campo %2 de un archivo DBF.")
                     .arg(trimRight(value.toString().left(40)), field));
}

} // namespace

TableField DbfColumn::field() const
{
    const char known = knownType(*this);
    // Decimals are held below the width, so a width of 5 with 9 declared gives 4. In B the width
    // counts the bytes of a double, not digits, so it sets no such limit.
    return checkedField(
        {asFieldName(name), known, width, known == 'B' ? decimals : std::min(decimals, width - 1)});
}

std::optional<Value> DbfColumn::decode(QByteArrayView cell) const
{
    switch (knownType(*this)) {
    case 'C':
        return fromWindowsLatin1(cell).replace(u'\0', u' ');
    case 'N':
    case 'F':
        return decodeNumber(cell);
    case 'D':
        return decodeDate(cell);
    case 'L':
        // Whatever does not begin with one of these four letters reads as false, the "?" of an
        // unset cell included.
        return Value{QByteArrayView{"TtYy"}.contains(cell.front())};
    case 'T':
        return decodeDateTime(cell);
    case 'I':
        return qFromLittleEndian<qint32>(cell.data());
    case 'Y':
        // The stored integer counts ten-thousandths: 123400 stands for 12.34.
        return Decimal{qFromLittleEndian<qint64>(cell.data())}.shifted(-currencyDecimals);
    case 'B':
        return Decimal::fromDouble(qFromLittleEndian<double>(cell.data()));
    default:
        return QString{};
    }
}

QByteArray DbfColumn::encode(const Value& value) const
{
    // Converts and compares back: 2.5 would lose its fraction, and 3000000000 would wrap in a
    // qint32, so neither equals the original and both are refused.
    const auto whole = [&]<typename Integer>(Integer, const Decimal& number) {
        const auto result = static_cast<Integer>(number.toInteger());
        if (Decimal{result} != number)
            throw doesNotFit(value, name);
        return littleEndian(result);
    };

    switch (knownType(*this)) {
    case 'C': {
        // A date and time lands here too: dBASE III has no type for it.
        const QString text = value.type() == ValueType::DateTime
                                 ? value.dateTime().toString(Qt::ISODate).replace(u'T', u' ')
                                 : trimRight(value.text());
        if (text.size() > width)
            throw doesNotFit(value, name);
        return toWindowsLatin1(text).leftJustified(width);
    }
    case 'N':
    case 'F':
        return TableField{name, type, width, decimals}.digits(value.number()).toLatin1();
    case 'D': {
        const QDate date = value.date();
        if (!date.isValid())
            return {width, ' '};
        if (date.year() < 1 || date.year() > lastYear)
            throw doesNotFit(value, name);
        // 15 March 2024 becomes 20240315; the padding gives early years their leading zeros, as in
        // "00330315".
        return QByteArray::number(date.year() * 10000 + date.month() * 100 + date.day())
            .rightJustified(width, '0');
    }
    case 'L':
        return value.logical() ? "T" : "F";
    case 'T':
        // Eight zero bytes are what decodeDateTime reads back as no date.
        if (value.isEmpty())
            return {width, '\0'};
        return littleEndian<qint32>(value.dateTime().date().toJulianDay()) +
               littleEndian<qint32>(value.dateTime().time().msecsSinceStartOfDay());
    case 'I':
        return whole(qint32{}, value.number());
    case 'Y':
        return whole(qint64{}, value.number().shifted(currencyDecimals));
    case 'B':
        return littleEndian(value.number().toDouble());
    default:
        if (!value.isEmpty())
            throw Error(QString("El campo %1 de este archivo DBF no se puede modificar.").arg(name));
        // A memo's block number is either ten digits or binary.
        return {width, width == 10 ? ' ' : '\0'};
    }
}

} // namespace vardel
