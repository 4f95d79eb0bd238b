/*
 * Keeps settings in one process-wide table whose keys are put in capitals on both storing and
 * reading, so their case never matters. Lines loaded from a file go through the same setLocals as
 * direct calls.
 */
#include "lib/system/local_settings.h"

#include "lib/system/text_lines.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QHash>

#include <algorithm>

namespace vardel {
namespace {

constexpr qsizetype longestLine = 254;

QHash<QString, Value>& locals()
{
    static QHash<QString, Value> byUpperKey;
    return byUpperKey;
}

bool isKey(const QString& key)
{
    const auto allowed = [](QChar each) { return each.isLetter() || each.isDigit() || each == u'_'; };
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), allowed);
}

void loadLine(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    // Only the first "=" divides the line, so a value may contain others. Checking the key here
    // skips a bad line, where setLocals would raise an Error and end the loading.
    if (const QString key = trimBlanks(line.left(equals)); equals > 0 && isKey(key))
        setLocals(key, trimBlanks(line.mid(equals + 1)));
}

} // namespace

void setLocals(const QString& key, const Value& value)
{
    if (!isKey(key))
        throw Error(QString("\"%1\" no es un nombre válido para un parámetro.").arg(key));
    locals()[upperCase(key)] = value.type() == ValueType::Text ? Value{upperCase(value.text())} : value;
}

Value getLocals(const QString& key)
{
    return locals().value(upperCase(key), QString{});
}

void loadLocals(const QString& path)
{
    for (const QString& line : textLines(readTextFile(path).value_or(QString{}))) {
        // A line of 300 characters is read as pieces of 254 and 46, each needing its own key and
        // "=".
        for (qsizetype at = 0; at < line.size(); at += longestLine)
            loadLine(line.mid(at, longestLine));
    }
}

} // namespace vardel
