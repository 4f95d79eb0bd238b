/*
 * Works out index and filter expressions with SQLite. A text that is just a field's name is
 * answered straight from the record; anything else is compiled once into a statement that has one
 * parameter for each field, and is then bound and stepped for each record. The functions, the
 * authorizer and the limits are set on the database before compiling, so they apply to the
 * expression from the start. On both paths operand turns dates and logicals into the texts and
 * numbers that expressions compare.
 */
#include "platform/tables/table_expression.h"

#include "platform/values/c_handle.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace vardel {
namespace {

// No sensible expression comes near these; they end one that would run or grow without bound.
constexpr int mostStepsPerRecord = 100'000;
constexpr int longestResult = 1'000'000;

Error badExpression(const QString& text, const QString& reason)
{
    return Error(QString("La expresión \"%1\" no es válida: %2").arg(text, reason));
}

QString textOf(sqlite3_value* value)
{
    // The text is asked for before its size, because this call may convert the value to UTF-8 and
    // the size must be that of the converted form. An SQL null gives an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

/// SQLite's own upper, lower and like know no accented letters.
template <QString (*convert)(QString)>
void convertCase(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const QByteArray text = convert(textOf(arguments[0])).toUtf8();
    // SQLITE_TRANSIENT has SQLite take its own copy, as the bytes here end with the function.
    sqlite3_result_text(context, text.constData(), text.size(), SQLITE_TRANSIENT);
}

// SQLite hands "a like b" over as like(b, a), so the pattern is the first argument and the text
// the second. Both go to capitals, which makes the match blind to case.
void like(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto plain = [](sqlite3_value* value) { return upperCase(textOf(value)); };
    sqlite3_result_int(context, matchesPattern(plain(arguments[1]), plain(arguments[0])));
}

// SQLite asks this while it compiles. The fields come from an inner select and are not reported as
// reads, so refusing everything else still leaves them usable, while reading a real table or a
// recursive select is denied.
int allowOnlyComputing(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_SELECT || action == SQLITE_FUNCTION ? SQLITE_OK : SQLITE_DENY;
}

} // namespace

/// "select <expression>" over one row of parameters, in an empty database of its own.
class TableExpression::Query {
public:
    Query(const QString& text, const std::vector<TableField>& fields, Use use)
        : m_text(text), m_fields(fields), m_use(use)
    {
        open();
        QStringList columns;
        // Parameters count from 1. The rtrim collation leaves blanks at the end out of
        // comparisons, so a key text filled to its width still equals a shorter literal.
        for (const TableField& field : fields)
            columns << QString("?%1 collate rtrim as \"%2\"").arg(columns.size() + 1).arg(field.name);
        // The line break ends a -- comment in the expression, which would otherwise swallow the
        // closing bracket. Both texts go into one call of arg, so a %5 inside the expression, as
        // in printf('%5d', codigo), is not taken for a place to fill.
        const QByteArray sql =
            QString("select (%1\n) from (select %2)").arg(text, columns.join(u',')).toUtf8();

        sqlite3_stmt* statement = nullptr;
        const char* rest = nullptr;
        const int status = sqlite3_prepare_v2(m_database.get(), sql.constData(), -1, &statement, &rest);
        m_statement.reset(statement);
        if (status != SQLITE_OK)
            throw failure();
        // Text left over means a second statement followed a semicolon. The parameter count is the
        // highest number used, so with two fields an expression that contains ?9 is turned down
        // here.
        if (rest != sql.constEnd() || sqlite3_column_count(statement) != 1 ||
            sqlite3_bind_parameter_count(statement) != std::ssize(fields))
            throw badExpression(text, "debe ser una sola expresión.");
    }

    Value run(const std::vector<Value>& values)
    {
        sqlite3_stmt* statement = m_statement.get();
        // Resets on every way out, an Error included, since SQLite refuses to bind to a statement
        // that is still under way.
        const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });
        for (int field = 0; field < std::ssize(m_fields); ++field)
            bind(field, operand(values[field]));
        m_steps = 0;
        if (sqlite3_step(statement) != SQLITE_ROW)
            throw failure();
        switch (sqlite3_column_type(statement, 0)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, 0);
        case SQLITE_FLOAT:
            // Without the last two digits, which are noise: 0.1 + 0.2 must be found as 0.3.
            return Decimal::fromDouble(
                QString::number(sqlite3_column_double(statement, 0), 'g', 15).toDouble());
        default:
            return textOf(sqlite3_column_value(statement, 0));
        }
    }

private:
    void open()
    {
        sqlite3* database = nullptr;
        const int status = sqlite3_open(":memory:", &database);
        // Taken over before the status is looked at: a failed open can still give a handle, which
        // holds the message and has to be closed.
        m_database.reset(database);
        if (status != SQLITE_OK)
            throw failure();
        constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        sqlite3_create_function(database, "upper", 1, pure, nullptr, convertCase<upperCase>, nullptr,
                                nullptr);
        sqlite3_create_function(database, "lower", 1, pure, nullptr, convertCase<lowerCase>, nullptr,
                                nullptr);
        // Replaces only the form with two arguments; like with an escape clause has three and
        // remains SQLite's own.
        sqlite3_create_function(database, "like", 2, pure, nullptr, like, nullptr, nullptr);
        sqlite3_set_authorizer(database, allowOnlyComputing, nullptr);
        sqlite3_limit(database, SQLITE_LIMIT_LENGTH, longestResult);

        constexpr int stepsPerCheck = 1000;
        // Called after every 1000 steps of SQLite's machine; a result other than 0 stops the
        // statement. The hundredth call reaches 100,000 exactly and lets it go on, the next one
        // ends it.
        const auto tooLong = [](void* steps) -> int {
            return (*static_cast<int*>(steps) += stepsPerCheck) > mostStepsPerRecord;
        };
        // SQLite keeps the address of m_steps, so a Query must stay where it is. TableExpression
        // holds it by pointer and can itself be moved.
        sqlite3_progress_handler(database, stepsPerCheck, tooLong, &m_steps);
    }

    void bind(int field, const Value& value)
    {
        // Any number of 18 digits fits in 64 bits, while some of 19 do not; longer ones go as
        // doubles.
        constexpr int mostIntegerDigits = 18;
        sqlite3_stmt* statement = m_statement.get();
        int status = SQLITE_OK;
        if (value.type() == ValueType::Text) {
            const QByteArray text = (m_use == Use::Key ? value.text() : trimRight(value.text())).toUtf8();
            status = sqlite3_bind_text(statement, field + 1, text.constData(), text.size(), SQLITE_TRANSIENT);
        } else if (m_fields[field].decimals == 0 && value.number().wholeDigits() <= mostIntegerDigits) {
            status = sqlite3_bind_int64(statement, field + 1, value.number().toInteger());
        } else {
            status = sqlite3_bind_double(statement, field + 1, value.number().toDouble());
        }
        if (status != SQLITE_OK)
            throw failure();
    }

    Error failure() const { return badExpression(m_text, sqlite3_errmsg(m_database.get())); }

    QString m_text;
    std::vector<TableField> m_fields;
    Use m_use;
    int m_steps = 0;
    // Must stand before m_statement: members are destroyed in reverse order, and sqlite3_close
    // refuses while a statement is still open.
    CHandle<sqlite3, sqlite3_close> m_database;
    CHandle<sqlite3_stmt, sqlite3_finalize> m_statement;
};

TableExpression::TableExpression(const QString& text, const std::vector<TableField>& fields, Use use)
    : m_text(text)
{
    const QString name = upperCase(trimBlanks(text));
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (fields[field].name == name)
            m_field = field;
    }
    if (!m_field)
        m_query = std::make_unique<Query>(text, fields, use);
}

TableExpression::TableExpression(TableExpression&&) noexcept = default;
TableExpression::~TableExpression() = default;

// There must be a value for each field the expression was made with; the positions are not
// checked.
Value TableExpression::valueFor(const std::vector<Value>& values)
{
    return m_field ? operand(values[*m_field]) : m_query->run(values);
}

// A logical field by itself will do, as operand makes it 1 or 0, but a date field by itself is a
// text and raises the Error.
bool TableExpression::holdsFor(const std::vector<Value>& values)
{
    const Value result = valueFor(values);
    if (result.type() == ValueType::Text)
        throw badExpression(m_text, "no es una condición.");
    return !result.isEmpty();
}

Value TableExpression::operand(const Value& value)
{
    switch (value.type()) {
    case ValueType::Date:
        // An empty date gives ten blanks, so keys keep one length and empty dates sort before all
        // others.
        return padRight(value.date().toString(Qt::ISODate), 10);
    case ValueType::DateTime:
        return padRight(value.dateTime().toString(Qt::ISODate).replace(u'T', u' '), 19);
    case ValueType::Logical:
        return value.logical() ? 1 : 0;
    default:
        return value;
    }
}

} // namespace vardel
