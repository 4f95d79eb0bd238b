/*
 * Sends any SQL text over one ODBC connection and reports success or failure as a number. The
 * public calls do their work inside resultCodeOf(), which clears the previous result and error
 * first and turns a thrown odbc::Failure into an error text and a negative code. A query's rows
 * are copied completely into a ResultSet before its statement handle is freed, so a result does
 * not depend on the connection. Without a successful connect(), the other calls return the failure
 * code.
 */
#include "platform/data/pass_through.h"

#include "platform/data/odbc.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vardel {
namespace {

ValueType valueTypeOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return ValueType::Number;
    case SQL_TYPE_DATE:
        return ValueType::Date;
    case SQL_TYPE_TIMESTAMP:
        return ValueType::DateTime;
    case SQL_BIT:
        return ValueType::Logical;
    default:
        return ValueType::Text;
    }
}

// A width beyond the range of int counts as unknown and becomes 0; a negative scale becomes 0
// decimals.
DescribedColumn describe(const odbc::Handle& statement, SQLUSMALLINT number)
{
    std::array<char16_t, 256> name{};
    SQLSMALLINT sqlType = 0;
    SQLULEN width = 0;
    SQLSMALLINT decimals = 0;
    // The driver is told of one character less than the array has, so the last one stays zero and
    // always ends the name.
    statement.check(SQLDescribeColW(statement, number, reinterpret_cast<SQLWCHAR*>(name.data()),
                                    name.size() - 1, nullptr, &sqlType, &width, &decimals, nullptr));
    return {QString::fromUtf16(name.data()), valueTypeOf(sqlType),
            width > std::numeric_limits<int>::max() ? 0 : static_cast<int>(width),
            std::max<int>(decimals, 0)};
}

/// A text of any length, read piece by piece; nothing for NULL.
std::optional<QString> readText(const odbc::Handle& statement, SQLUSMALLINT number)
{
    QString text;
    std::array<QChar, 1024> piece;
    constexpr SQLLEN room = sizeof piece - sizeof(QChar);
    SQLLEN left = 0;
    while (statement.check(SQLGetData(statement, number, SQL_C_WCHAR, piece.data(), sizeof piece, &left))) {
        if (left == SQL_NULL_DATA)
            return std::nullopt;
        // The driver reports the bytes that were left before this call. With room for 2046 bytes,
        // a text of 1500 characters first reports 3000, which yields 1023 characters, then 954,
        // which yields the last 477.
        const bool last = left != SQL_NO_TOTAL && left <= room;
        text.append(piece.data(), (last ? left : room) / SQLLEN{sizeof(QChar)});
        if (last)
            break;
    }
    return text;
}

Value readValue(const odbc::Handle& statement, SQLUSMALLINT number, ValueType type)
{
    if (type == ValueType::Date || type == ValueType::DateTime) {
        SQL_TIMESTAMP_STRUCT stamp{};
        SQLLEN length = 0;
        statement.check(SQLGetData(statement, number, SQL_C_TYPE_TIMESTAMP, &stamp, sizeof stamp, &length));
        if (length == SQL_NULL_DATA)
            return {};
        return type == ValueType::Date ? Value{odbc::dateOf(stamp)} : Value{odbc::dateTimeOf(stamp)};
    }
    // Numbers are fetched as text too, so that a decimal or a big integer does not lose digits in
    // a double.
    const std::optional<QString> text = readText(statement, number);
    if (!text)
        return {};
    if (type == ValueType::Logical)
        return *text == u"1";
    if (type == ValueType::Number) // Only a floating-point number comes with an exponent.
        return Decimal::parse(*text).value_or(Decimal::fromDouble(text->toDouble()));
    return *text;
}

std::optional<ResultSet> readResult(const odbc::Handle& statement)
{
    SQLSMALLINT count = 0;
    statement.check(SQLNumResultCols(statement, &count));
    // No columns means that the statement was no query. A query that finds nothing still gives a
    // ResultSet, with columns but without rows.
    if (count == 0)
        return std::nullopt;

    ResultSet result;
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << result.columns.emplace_back(describe(statement, number)).name;
    while (statement.check(SQLFetch(statement))) {
        std::vector<Value> values;
        values.reserve(count);
        // Columns are read from left to right, as many drivers demand of SQLGetData; ODBC numbers
        // them from 1.
        for (const DescribedColumn& column : result.columns)
            values.push_back(readValue(statement, values.size() + 1, column.type));
        result.rows.emplace_back(names, std::move(values));
    }
    return result;
}

} // namespace

// Defined here, where odbc::Connection is a complete type, as the unique_ptr needs to delete it.
PassThrough::PassThrough() = default;
PassThrough::~PassThrough() = default;

// Only odbc::Failure is turned into a code; any other exception passes through to the caller.
template <typename Call>
int PassThrough::resultCodeOf(Call call)
{
    m_result.reset();
    m_errorText.clear();
    try {
        call();
        return succeeded;
    } catch (const odbc::Failure& failure) {
        m_errorText = failure.message;
        return failed;
    }
}

// Throws when there is no connection, so it must be called inside resultCodeOf().
const odbc::Connection& PassThrough::connection() const
{
    if (!m_connection)
        throw odbc::Failure{.message = "No hay conexión."};
    return *m_connection;
}

int PassThrough::connect(const QString& connectionString)
{
    // The old connection and its prepared text go first, so a failed attempt leaves the object
    // unconnected.
    m_connection.reset();
    m_preparedText.reset();
    return resultCodeOf([&] { m_connection = std::make_unique<odbc::Connection>(connectionString); });
}

int PassThrough::prepare(const QString& text)
{
    m_preparedText.reset();
    return resultCodeOf([&] {
        // The statement lives only for this line and lets the driver examine the text. The text is
        // kept only if that succeeds, and executePrepared() sends it anew.
        connection().prepare(connection().newStatement(), text);
        m_preparedText = text;
    });
}

int PassThrough::executePrepared()
{
    if (m_preparedText)
        return execute(*m_preparedText);
    return resultCodeOf([] { throw odbc::Failure{.message = "No hay una sentencia preparada."}; });
}

int PassThrough::execute(const QString& text)
{
    return resultCodeOf([&] {
        const odbc::Handle statement = connection().newStatement();
        connection().execute(statement, text);
        // If a row cannot be read, the assignment does not happen and the result stays empty
        // rather than partial.
        m_result = readResult(statement);
    });
}

} // namespace vardel
