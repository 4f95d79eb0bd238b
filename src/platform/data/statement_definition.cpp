/*
 * Builds SQL texts from lists of columns, and reads from a text whether it writes, whether it
 * locks for update and which markers follow a LIKE. Values given as a list are matched to markers
 * by position, so the insert, update and delete builders return their parameters in the order in
 * which the text names them. For a select the caller supplies both the tail with its markers and
 * the parameters.
 */
#include "platform/data/statement_definition.h"

#include <algorithm>

namespace vardel {
namespace {

/// `form` for each column, with the column's name in place of "%1".
QString listOf(const Columns& columns, const QString& form, const QString& separator = ", ")
{
    QStringList items;
    for (const Column& column : columns)
        items << form.arg(column.name);
    return items.join(separator);
}

QString whereKeyIs(const Columns& key)
{
    return "  WHERE " + listOf(key, "[%1] = ?", " AND ");
}

} // namespace

bool StatementDefinition::writes() const
{
    // Whatever does not begin with SELECT, leading blanks aside, counts as a write.
    return !QStringView{text}.trimmed().startsWith(u"SELECT", Qt::CaseInsensitive);
}

bool StatementDefinition::updates() const
{
    return writes() || text.contains(u"(UPDLOCK)");
}

std::vector<std::size_t> StatementDefinition::patternParameters() const
{
    // Statements hold no data, so every "?" is a parameter's marker.
    std::vector<std::size_t> positions;
    // Counts the markers passed so far, so what is returned are indexes into `parameters`, not
    // offsets in the text.
    std::size_t position = 0;
    for (qsizetype at = text.indexOf(u'?'); at >= 0; at = text.indexOf(u'?', at + 1), ++position) {
        const QStringView before = QStringView{text}.left(at).trimmed();
        // The character before the word must not belong to a longer one: "[a] LIKE ?" counts,
        // "UNLIKE ?" does not. With exactly four characters there is none to look at.
        if (before.endsWith(u"like", Qt::CaseInsensitive) &&
            (before.size() == 4 || !before[before.size() - 5].isLetterOrNumber()))
            positions.push_back(position);
    }
    return positions;
}

StatementDefinition selectFrom(const QString& name, const QString& table, const Columns& columns,
                               const QString& tail, const Columns& parameters, int fetchSize)
{
    return {name, "SELECT " + listOf(columns, "[%1]") + " FROM [" + table + "] " + tail, parameters, columns,
            fetchSize};
}

StatementDefinition insertInto(const QString& name, const QString& table, const Columns& columns)
{
    const QString markers = QStringList(std::ssize(columns), "?").join(", ");
    return {name, "INSERT INTO [" + table + "] (" + listOf(columns, "[%1]") + ") VALUES (" + markers + ")",
            columns};
}

StatementDefinition updateOf(const QString& name, const QString& table, const Columns& columns,
                             const Columns& key)
{
    const QStringList keyNames = namesOf(key);
    Columns parameters = columns;
    std::erase_if(parameters, [&](const Column& column) { return keyNames.contains(column.name); });
    // The text is built while `parameters` holds only the columns to set; the key is appended
    // afterwards, since its markers come last. Columns a, b, k with key k give the parameters a,
    // b, k.
    const QString text = "UPDATE [" + table + "] SET " + listOf(parameters, "[%1]=?") + whereKeyIs(key);
    parameters.insert(parameters.end(), key.begin(), key.end());
    return {name, text, parameters};
}

StatementDefinition deleteFrom(const QString& name, const QString& table, const Columns& key)
{
    return {name, "DELETE FROM [" + table + "]" + whereKeyIs(key), key};
}

} // namespace vardel
