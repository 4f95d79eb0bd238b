/*
 * Lays out columns as records in one block of memory that the driver reads and writes directly,
 * and converts between that form and Value. For parameters, the buffer is bound once and put()
 * fills the first record before each execution. For results, it is bound once, fetch() fills a
 * block of records and valuesOf() decodes one of them. The driver keeps the addresses it was
 * given, so the memory is sized in the constructor and never resized afterwards.
 */
#include "platform/data/record_buffer.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>
#include <cstring>

namespace vardel::odbc {
namespace {

/// The 38 digits of the widest decimal column, with room for sign, point and terminator.
constexpr SQLLEN decimalTextSize = 48;
// Counted in characters: 19 for date and time to the second, one for the point and three for the
// fraction.
constexpr int timestampPrecision = 23;
constexpr int timestampDecimals = 3;

// True for an empty text as well, on which valueOf() relies when the driver's text fills the whole
// column.
bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character == u' '; });
}

// Copies the bytes instead of casting the pointer, so a record may lie at any alignment.
template <typename Type>
Type load(const char* bytes)
{
    Type value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

// Chooses how a column travels: the C type in memory, the SQL type declared to the driver and the
// bytes reserved. Both integer types use 32 bits, so they are stored and loaded alike.
RecordBuffer::Cell RecordBuffer::cellFor(const Column& column)
{
    switch (column.type) {
    case SqlType::Char:
        // Wide, so that neither the locale nor the driver changes a character.
        return {column, SQL_C_WCHAR, SQL_CHAR, (column.width + 1) * SQLLEN{sizeof(SQLWCHAR)}};
    case SqlType::SmallInt:
        return {column, SQL_C_SLONG, SQL_SMALLINT, sizeof(SQLINTEGER)};
    case SqlType::Int:
        return {column, SQL_C_SLONG, SQL_INTEGER, sizeof(SQLINTEGER)};
    case SqlType::Decimal:
        return {column, SQL_C_CHAR, SQL_DECIMAL, decimalTextSize};
    case SqlType::Double:
        return {column, SQL_C_DOUBLE, SQL_DOUBLE, sizeof(double)};
    case SqlType::Date:
    case SqlType::DateTime:
        break;
    }
    return {column, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT)};
}

RecordBuffer::RecordBuffer(const Columns& columns, int records, const Dialect& dialect)
    : m_records(std::max(records, 1)), m_storedNul(dialect.storedNul)
{
    constexpr std::size_t word = sizeof(SQLLEN);
    for (const Column& column : columns) {
        Cell& cell = m_cells.emplace_back(cellFor(column));
        cell.offset = m_recordSize;
        // Each cell takes a length word and its data rounded up to whole words, which keeps every
        // length aligned. With 8-byte words and 2-byte characters, a text of width 10 needs 22
        // bytes, rounded to 24, and so 32 in all.
        m_recordSize += word + (cell.size + word - 1) / word * word;
    }
    m_memory.resize(m_records * m_recordSize / word);
}

// Binds the addresses in the first record, not the values: the driver reads them at each
// execution, so new values need no new binding.
void RecordBuffer::bindAsParameters(const Handle& statement)
{
    SQLUSMALLINT number = 0;
    for (const Cell& cell : m_cells) {
        const bool stamp = cell.sqlType == SQL_TYPE_TIMESTAMP;
        statement.check(SQLBindParameter(statement, ++number, SQL_PARAM_INPUT, cell.cType, cell.sqlType,
                                         stamp ? timestampPrecision : cell.column.width,
                                         stamp ? timestampDecimals : cell.column.decimals, dataOf(cell),
                                         cell.size, lengthOf(cell)));
    }
}

// NULL is never sent: a null value is replaced by the column's empty value, which must not be null
// itself or this would call itself without end.
void RecordBuffer::put(std::size_t position, const Value& value)
{
    const Cell& cell = m_cells[position];
    const Column& column = cell.column;
    const auto storeFixed = [&](const auto& fixed) { store(cell, &fixed, sizeof fixed); };
    if (value.isNull())
        return put(position, column.emptyValue());

    switch (column.type) {
    case SqlType::Char:
        return storeText(cell, storedText(column, value));
    case SqlType::SmallInt:
    case SqlType::Int:
        return storeFixed(SQLINTEGER{value.integer()});
    case SqlType::Decimal: {
        const Decimal number = value.number().rounded(column.decimals);
        // Checked after rounding, which can add a digit: with width 5 and 2 decimals, 999.996
        // becomes 1000.00, whose four whole digits exceed the three allowed.
        if (number.wholeDigits() > column.width - column.decimals)
            throw Error(QString("El valor %1 no cabe en %2.").arg(value.toString(), column.name));
        const QByteArray text = number.toString(column.decimals).toLatin1();
        return store(cell, text.constData(), text.size());
    }
    case SqlType::Double:
        return storeFixed(value.number().toDouble());
    case SqlType::Date:
        return storeFixed(toTimestamp(value.date()));
    case SqlType::DateTime:
        return storeFixed(toTimestamp(value.dateTime().date(), value.dateTime().time()));
    }
}

void RecordBuffer::putShortPattern(std::size_t position, const Value& value)
{
    const Cell& cell = m_cells[position];
    if (cell.column.type != SqlType::Char || value.isNull())
        return put(position, value);
    QString text = storedText(cell.column, value);
    const auto repeated = [](QChar before, QChar next) { return before == u'%' && next == u'%'; };
    // Only neighbouring "%" count as equal, so other doubled characters stay. In a column of width
    // 5, "AB%%%" is sent as the three characters "AB%".
    text.truncate(std::unique(text.begin(), text.end(), repeated) - text.begin());
    storeText(cell, text);
}

// The replacement keeps the length, and valueOf() reverses it when reading.
QString RecordBuffer::storedText(const Column& column, const Value& value) const
{
    return padRight(value.text(), column.width).replace(QChar::Null, m_storedNul);
}

void RecordBuffer::storeText(const Cell& cell, const QString& text)
{
    store(cell, text.constData(), text.size() * sizeof(QChar));
}

// Data longer than the cell is cut to its size. The length must be set first, since the copy below
// uses it.
void RecordBuffer::store(const Cell& cell, const void* data, std::size_t size)
{
    *lengthOf(cell) = std::min(static_cast<SQLLEN>(size), cell.size);
    // Clears what a longer earlier value left behind.
    std::memset(dataOf(cell), 0, cell.size);
    std::memcpy(dataOf(cell), data, *lengthOf(cell));
}

void RecordBuffer::bindAsResult(const Handle& statement)
{
    if (m_cells.empty())
        return;
    // Binding by row: the driver adds this size for each further row to the addresses of the first
    // record. With records of 32 bytes, the third row starts at byte 64.
    statement.check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_BIND_TYPE, attribute(m_recordSize), 0));
    statement.check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, attribute(m_records), 0));
    // Sized before its address is handed over, since resizing it later could move it.
    m_rowStatus.resize(m_records);
    statement.check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, m_rowStatus.data(), 0));
    // The driver writes to this member itself, so the buffer must stay where it is while bound.
    statement.check(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0));
    SQLUSMALLINT number = 0;
    for (const Cell& cell : m_cells)
        statement.check(SQLBindCol(statement, ++number, cell.cType, dataOf(cell), cell.size, lengthOf(cell)));
}

std::size_t RecordBuffer::fetch(const Handle& statement)
{
    const SQLRETURN result = SQLFetch(statement);
    // A block in which only some rows failed counts as fetched with a warning.
    const bool rowFailed =
        result == SQL_SUCCESS_WITH_INFO &&
        std::find(m_rowStatus.begin(), m_rowStatus.end(), SQL_ROW_ERROR) != m_rowStatus.end();
    // One failed row makes the whole block throw, because its cells hold no reliable data. At the
    // end of the rows check() is false and the count is 0.
    return statement.check(rowFailed ? SQLRETURN{SQL_ERROR} : result) ? m_fetched : 0;
}

// Uses only offsets from the given pointer, so the record may also be a copy outside this buffer,
// such as one kept by ReadAhead.
std::vector<Value> RecordBuffer::valuesOf(const char* record) const
{
    std::vector<Value> values;
    values.reserve(m_cells.size());
    for (const Cell& cell : m_cells)
        values.push_back(valueOf(cell, record));
    return values;
}

// Updates the cell's remembered text although it is const, so two threads must not decode with one
// buffer at once.
Value RecordBuffer::valueOf(const Cell& cell, const char* record) const
{
    const auto length = load<SQLLEN>(record + cell.offset);
    const char* data = record + cell.offset + sizeof length;
    if (length == SQL_NULL_DATA)
        return cell.column.emptyValue();

    switch (cell.column.type) {
    case SqlType::Char: {
        const qsizetype width = cell.column.width;
        // The length is in bytes and may be that of the text before the driver cut it: for width
        // 10, a length of 24 means 12 characters, of which 10 are taken.
        const qsizetype size = length == SQL_NO_TOTAL ? width : std::min<qsizetype>(length / 2, width);
        const QStringView given{reinterpret_cast<const QChar*>(data), size};
        // A column often holds the same text row after row, such as a list's user or workstation: the rows
        // then share it.
        QString& last = cell.lastText;
        // The driver may leave out trailing blanks: "ANA" matches a remembered "ANA  " in a column
        // of width 5, because the rest is blank.
        if (last.size() == width && QStringView{last}.left(size) == given &&
            isBlank(QStringView{last}.mid(size)))
            return last;
        QString text = given.toString();
        if (size < width)
            text.resize(width, u' ');
        last = text.replace(m_storedNul, QChar::Null);
        return last;
    }
    case SqlType::SmallInt:
    case SqlType::Int:
        return load<SQLINTEGER>(data);
    case SqlType::Decimal:
        // Reads up to the terminator, or to the end of the cell if there is none.
        return Decimal::leading(QString::fromLatin1(data, qstrnlen(data, cell.size)));
    case SqlType::Double:
        return Decimal::fromDouble(load<double>(data));
    case SqlType::Date:
        return dateOf(load<SQL_TIMESTAMP_STRUCT>(data));
    case SqlType::DateTime:
        break;
    }
    return dateTimeOf(load<SQL_TIMESTAMP_STRUCT>(data));
}

} // namespace vardel::odbc
