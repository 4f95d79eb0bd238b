/*
 * Fills the caller's two arrays from a pair of text files. xestruct checks that both files exist,
 * reads them, and lets loadKeys and loadItems turn their leading lines into rows of copied arrays.
 * It then joins the two by key prefix, adds the closing rows and moves the copies over the
 * caller's arrays as its last step, so an earlier return or exception leaves those untouched.
 */
#include "lib/imports/layout.h"

#include "lib/system/text_lines.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

constexpr int longestLine = 1000;
constexpr int mostKeyLines = 99;
constexpr int mostItemLines = 999;

// The first four cells are taken one by one at the commas. Whatever follows the fourth comma is
// the text, in one piece.
constexpr int valueColumns = 4;
constexpr int textColumn = 5;
constexpr int productColumn = 6;
constexpr int noteColumn = 7;

// An unreadable file and an empty one both come back as nullopt, after the user has been told, so
// the caller has one case to test.
std::optional<QString> readOrTell(const QString& path)
{
    auto text = readTextFile(path);
    if (text && !text->isEmpty())
        return text;
    messages().passingNote(text ? "El archivo está\u00A0vacío" : "No se encontró archivo de formato");
    return std::nullopt;
}

/// The lines before the first blank one; a line that is too long counts as several.
QStringList leadingLines(const QString& text, int most)
{
    QStringList lines;
    for (const QString& line : textLines(text)) {
        qsizetype start = 0;
        // The test runs at least once per line, so an empty line ends the list instead of being
        // skipped. A line of 2500 characters gives pieces of 1000, 1000 and 500, and each counts
        // towards `most`.
        do {
            const QString piece = line.mid(start, longestLine);
            if (isBlank(piece) || lines.size() == most)
                return lines;
            lines << piece;
            start += longestLine;
        } while (start < line.size());
    }
    return lines;
}

QString withoutEnds(const QString& text)
{
    // Drops the first and last character whatever they are. The size test keeps sliced() from
    // getting a negative length.
    return text.size() < 2 ? QString{} : text.sliced(1, text.size() - 2);
}

bool marksEmptyCell(const QString& field)
{
    return trimLeft(field).startsWith(R"("**")");
}

// Text in a matching pair of single or double quotes stays text, and anything else becomes a
// number. An item key without quotes is therefore a number, which the prefix match in xestruct
// passes over.
Value literal(const QString& field)
{
    const QString text = trimBlanks(field);
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        return withoutEnds(text);
    return Decimal::leading(text);
}

/// Emptied first: the caller's array may still hold an earlier layout.
void startRow(array& rows, int row, const Value& first)
{
    rows.assign(row, {first});
}

/// Gives the number of rows filled.
int loadKeys(const QString& text, array& keys)
{
    int row = 0;
    for (const QString& line : leadingLines(text, mostKeyLines)) {
        startRow(keys, ++row, line.section(u';', 0, 0));
        // Everything after the first semicolon is the product: "A1;X;Y" gives A1 and "X;Y".
        keys.set(row, 2, line.section(u';', 1));
    }
    return row;
}

/// Gives the number of rows filled.
int loadItems(const QString& text, array& items)
{
    int row = 0;
    for (const QString& line : leadingLines(text, mostItemLines)) {
        const QStringList fields = line.split(u',');
        // A marker line adds no row. Its note goes to the item above, commas included, and is
        // dropped when there is no item yet.
        if (marksEmptyCell(fields.front())) {
            if (row > 0)
                items.set(row, noteColumn, withoutEnds(line.section(u',', 1)));
            continue;
        }
        startRow(items, ++row, literal(fields.front()));
        // A short line leaves its remaining columns as startRow made them.
        for (int column = 2; column <= valueColumns && column <= fields.size(); ++column) {
            if (!marksEmptyCell(fields[column - 1]))
                items.set(row, column, literal(fields[column - 1]));
        }
        // Cut from the whole line and not from `fields`, because the text may hold commas: in
        // "A1",1,2,3,"x, y" the split gives six fields, but the text arrives as x, y.
        if (fields.size() > valueColumns)
            items.set(row, textColumn, withoutEnds(line.section(u',', valueColumns)));
    }
    return row;
}

} // namespace

int xestruct(const QString& baseName, array& keys, array& items)
{
    for (const QString extension : {"TXT", "CSV"}) {
        if (!fileExists(baseName + u'.' + extension)) {
            messages().warn("No se encontró " + extension);
            return 0;
        }
    }
    const auto keyText = readOrTell(baseName + ".CSV");
    // The second file is read only if the first gave text, so the user sees one note at most, and
    // testing itemText covers both files.
    const auto itemText = keyText ? readOrTell(baseName + ".TXT") : std::nullopt;
    if (!itemText)
        return 0;

    // In copies, because an array with too few columns fails half-way.
    array newKeys = keys;
    array newItems = items;
    const int keyCount = loadKeys(*keyText, newKeys);
    const int itemCount = loadItems(*itemText, newItems);
    // Keys run in file order and a later match overwrites an earlier one. With the keys A and then
    // AB, the item AB1 ends with the product of AB; in the reverse order it gets that of A.
    for (int key = 1; key <= keyCount; ++key) {
        for (int item = 1; item <= itemCount; ++item) {
            const Value& itemKey = newItems.get(item);
            if (itemKey.type() == ValueType::Text && itemKey.text().startsWith(newKeys.get(key).text()))
                newItems.set(item, productColumn, newKeys.get(key, 2));
        }
    }
    // Added after the matching, one row past the last: full files reach row 100 of the keys and
    // row 1000 of the items.
    startRow(newKeys, keyCount + 1, 0);
    startRow(newItems, itemCount + 1, 0);
    keys = std::move(newKeys);
    items = std::move(newItems);
    return 1;
}

} // namespace vardel
