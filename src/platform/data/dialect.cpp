#include "platform/data/dialect.h"

#include "platform/data/odbc.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vardel {
namespace {

constexpr char16_t symbolForNul = u'\u2400';

QRegularExpression pattern(const char* text)
{
    return QRegularExpression{text, QRegularExpression::CaseInsensitiveOption};
}

/// What a pattern's \s stands for. Not the tables' blank, which is the space alone.
bool isPatternSpace(QChar character)
{
    return character == u' ' || (character >= u'\t' && character <= u'\r');
}

/// Takes out each lock hint, with the blanks before it.
void removeLockHints(QString& text)
{
    for (qsizetype at = 0; (at = text.indexOf(u"WITH (", at, Qt::CaseInsensitive)) >= 0;) {
        const QStringView hint = QStringView{text}.mid(at + 6);
        const qsizetype length = hint.startsWith(u"NOLOCK)", Qt::CaseInsensitive)    ? 13
                                 : hint.startsWith(u"UPDLOCK)", Qt::CaseInsensitive) ? 14
                                                                                     : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        qsizetype start = at;
        while (start > 0 && isPatternSpace(text[start - 1]))
            --start;
        text.remove(start, at + length - start);
        at = start;
    }
}

/// "SELECT TOP n rest" as "SELECT rest LIMIT n". A rest that goes on past the end of its line is left alone.
void limitInsteadOfTop(QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && isPatternSpace(text[at]))
        ++at;
    if (!QStringView{text}.mid(at).startsWith(u"SELECT TOP ", Qt::CaseInsensitive))
        return;
    const qsizetype digits = at + 11;
    qsizetype rest = digits;
    while (rest < text.size() && isAsciiDigit(text[rest]))
        ++rest;
    if (rest == digits || rest == text.size() || text[rest] != u' ')
        return;
    const qsizetype lineEnd = text.indexOf(u'\n', ++rest);
    if (lineEnd >= 0 && lineEnd != text.size() - 1)
        return;
    const qsizetype end = lineEnd >= 0 ? lineEnd : text.size();
    text = QString("SELECT %1 LIMIT %2%3")
               .arg(text.mid(rest, end - rest), text.mid(digits, rest - 1 - digits), text.mid(end));
}

/// Rewrites what only SQL Server understands. Statements hold no data, so no literal is in the way.
QString standardSql(QString text)
{
    // Nearly every statement has a lock hint, and a start needs but a few statements: a pattern would cost
    // more to compile than they cost to read by hand.
    removeLockHints(text);
    if (text.contains(u"TOP ", Qt::CaseInsensitive))
        limitInsteadOfTop(text);
    if (text.contains(u"convert(", Qt::CaseInsensitive)) {
        static const auto dateConstant =
            pattern(R"(convert\(\s*DATETIME,\s*'(\d{4})(\d\d)(\d\d)',\s*112\s*\))");
        static const auto conversion = pattern(R"(convert\(\s*(\w+),\s*([^(),]+)\))");
        text.replace(dateConstant, R"('\1-\2-\3 00:00:00.000')");
        text.replace(conversion, R"(CAST(\2 AS \1))");
    }
    return text;
}

QString postgresText(const QString& text)
{
    static const auto bracketed = pattern(R"(\[(\w+)\])");
    static const auto like = pattern(R"(\blike \?)");
    // The columns' own collation ignores case, but PostgreSQL matches no patterns under such a one.
    return standardSql(text)
               .replace(bracketed, R"(\1)")
               .replace(like, R"(COLLATE "default" ILIKE ? ESCAPE '')") +
           (text.contains(u"(UPDLOCK)") ? " FOR UPDATE" : "");
}

std::optional<DbStatus> sqlServerStatus(const odbc::Failure& failure)
{
    switch (failure.nativeError) {
    case 2601:
    case 2627:
        return DbStatus::Duplicate;
    case 1222:
        return DbStatus::Locked;
    case 208:
        return DbStatus::MissingObject;
    default:
        return std::nullopt;
    }
}

std::optional<DbStatus> postgresStatus(const odbc::Failure& failure)
{
    if (failure.state == u"23505")
        return DbStatus::Duplicate;
    if (failure.state == u"55P03")
        return DbStatus::Locked;
    if (failure.state == u"42P01")
        return DbStatus::MissingObject;
    return std::nullopt;
}

std::optional<DbStatus> sqliteStatus(const odbc::Failure& failure)
{
    if (failure.message.contains(u"UNIQUE constraint failed"))
        return DbStatus::Duplicate;
    if (failure.message.contains(u"database is locked"))
        return DbStatus::Locked;
    if (failure.message.contains(u"no such table"))
        return DbStatus::MissingObject;
    return std::nullopt;
}

constexpr Dialect sqlServer{.translate = [](const QString& text) { return text; },
                            .statusOf = sqlServerStatus,
                            .sessionSetUp = "SET LOCK_TIMEOUT %1",
                            .fastForwardCursors = true};

// Its driver brings a result in pieces through a cursor that outlives commits, which PostgreSQL refuses for
// a read that locks; so such a read would come whole into memory, unless it has a cursor of its own.
// A read that already has a limit of its own is left to the cursor.
QString postgresFirstRows(const QString& read, int rows)
{
    static const auto limit = pattern(R"(\bLIMIT\s+\d+)");
    return read.contains(limit) ? QString{} : QString("%1 LIMIT %2").arg(read).arg(rows);
}

constexpr CursorStatements postgresCursor{.declare = "DECLARE %1 NO SCROLL CURSOR FOR %2",
                                          .fetch = "FETCH FORWARD %2 FROM %1",
                                          .close = "CLOSE %1",
                                          .firstRows = postgresFirstRows};

// Its driver's own cache, unless the data source sets another. Blocks that do not divide it would cost a
// round trip for the rows left over from each.
constexpr int postgresDriverRows = 100;
// Its driver holds the whole result, so the block only saves calls.
constexpr int sqliteBlock = 100;

// PostgreSQL would compile the query of a long list to machine code before it gave the first page.
constexpr Dialect postgres{.translate = postgresText,
                           .statusOf = postgresStatus,
                           .sessionSetUp = "SET lock_timeout = %1; SET jit = off",
                           .storedNul = symbolForNul,
                           .shortPatterns = true,
                           .driverBlock = postgresDriverRows,
                           .lockingCursor = &postgresCursor};

// SQLite has no row locks: a read locks nothing, and a write locks the whole database.
constexpr Dialect sqlite{.translate = [](const QString& text) { return standardSql(text); },
                         .statusOf = sqliteStatus,
                         .beginWriting = "BEGIN IMMEDIATE",
                         .storedNul = symbolForNul,
                         .narrowCalls = true,
                         .driverBlock = sqliteBlock};

} // namespace

const Dialect& Dialect::of(const QString& dbmsName)
{
    if (dbmsName == u"PostgreSQL")
        return postgres;
    return dbmsName == u"SQLite" ? sqlite : sqlServer;
}

} // namespace vardel
