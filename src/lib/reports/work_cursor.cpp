/*
 * Keeps one process-wide table with a current record, which the rest of the library reaches
 * through free functions. A cursor comes into being through setWorkCursor, whether its table is
 * built from the report definition, read from a file or handed over whole. Movement, search and
 * appending all work by assigning the position, and reading and writing go through it. The report
 * definition runs alongside: adding a field defines its column too, and xuse releases both
 * definitions.
 */
#include "lib/reports/work_cursor.h"

#include "lib/reports/pivot_definitions.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

struct Cursor {
    LocalTable table;
    /// Nothing past the last record.
    std::optional<int> position;

    int currentRecord() const
    {
        // xskip, xreplace and xvalue take the record from here, so a skip or a write past the last
        // record raises an Error instead of touching a wrong one.
        if (!position)
            throw Error("El cursor de trabajo está después de su último registro.");
        return *position;
    }
};

std::optional<Cursor>& slot()
{
    static std::optional<Cursor> cursor;
    return cursor;
}

Cursor& cursor()
{
    if (!slot())
        throw Error("El cursor de trabajo no está abierto.");
    return *slot();
}

// The type held in the field, not that of the added value, picks the operation. In text, "Ana"
// padded to ten characters plus " Luz" gives "Ana Luz".
Value sum(const Value& held, const Value& added)
{
    switch (held.type()) {
    case ValueType::Text:
        // After the blanks that fill the field, whatever is appended would be cut off again.
        return trimRight(held.text()) + added.text();
    case ValueType::Date:
        return held.date().addDays(added.integer());
    case ValueType::DateTime:
        return held.dateTime().addSecs(added.integer());
    default:
        return held.number() + added.number();
    }
}

} // namespace

const LocalTable& workCursor()
{
    return cursor().table;
}

void setWorkCursor(LocalTable table)
{
    // The new Cursor starts without a position, so until xgoTop runs it would count as being past
    // its last record.
    slot() = Cursor{std::move(table)};
    xgoTop();
}

void beginReportOn(LocalTable table)
{
    setWorkCursor(std::move(table));
    xbegin();
    for (const TableField& field : workCursor().fields())
        xnewatt(field.name, field.type, field.width, field.decimals);
}

int xSelect()
{
    return slot() ? 1 : 0;
}

void xend()
{
    requireReportBegun();
    std::vector<TableField> fields;
    for (const ReportColumn& column : reportDefinition().columns)
        fields.push_back(column.field);
    // Without columns an already open cursor stays as it is, records included.
    if (!fields.empty())
        setWorkCursor(LocalTable{std::move(fields)});
}

void xaddatt(const QString& name, char type, int width, std::optional<int> decimals, const QString& total,
             bool freeze)
{
    requireReportBegun();
    // The table comes first: if it refuses the field by an Error, the report definition has not
    // gained a column that the cursor lacks.
    cursor().table.addField({name, type, width, decimals.value_or(0)});
    xnewatt(name, type, width, decimals, total, freeze);
}

bool xDBFtoCursor(const QString& tableFile, const QString& condition, bool structureOnly)
{
    try {
        // Reading and selecting finish before setWorkCursor replaces anything, which is why a
        // failure there leaves the old cursor intact.
        const LocalTable source = readDbf(tableFile, noPatience);
        setWorkCursor(structureOnly ? LocalTable{source.fields()} : source.select(condition));
        return true;
    } catch (const Error&) {
        return false;
    }
}

void xuse(const QString& tableFile)
{
    if (isBlank(tableFile))
        slot().reset();
    else if (slot())
        throw Error("El cursor de trabajo ya está abierto.");
    else
        setWorkCursor(openDbf(tableFile, Sharing::Exclusive));
    // Reached only when nothing above raised an Error; a refused opening keeps both definitions.
    releaseReportDefinition();
    releasePivotDefinitions();
}

void xindexon(const QString& expression, int direction)
{
    cursor().table.indexOn(expression, direction != 0);
    xgoTop();
}

bool xseek(const Value& key)
{
    // A failed search gives no record, which is the same state as having skipped past the end.
    cursor().position = workCursor().seek(key);
    return !xeof();
}

void xgoTop()
{
    cursor().position = workCursor().first();
}

void xskip()
{
    cursor().position = workCursor().next(cursor().currentRecord());
}

bool xeof()
{
    return !cursor().position;
}

void xappe()
{
    cursor().position = cursor().table.append();
}

void xAppendFrom(const array& rows)
{
    LocalTable& table = cursor().table;
    std::vector<TableRecord> records = rows.cells();
    // All records are fitted before the first is appended, so one bad cell stops the whole call
    // with the table unchanged. Short rows are filled up with empty values and surplus cells are
    // dropped.
    for (TableRecord& record : records) {
        record.resize(table.fieldCount());
        std::replace(record.begin(), record.end(), Value{false}, Value{});
        record = table.fitted(std::move(record));
    }
    for (TableRecord& record : records)
        cursor().position = table.append(std::move(record));
}

Value xvalue(const QString& field)
{
    const LocalTable& table = workCursor();
    const int index = table.fieldIndex(field);
    return xeof() ? table.fields()[index].fitted({}) : table.value(cursor().currentRecord(), index);
}

void xreplace(const QString& field, const Value& value)
{
    cursor().table.setValue(cursor().currentRecord(), workCursor().fieldIndex(field), value);
}

void xaddrepl(const QString& field, const Value& value)
{
    // Past the last record xvalue still gives an empty value, but xreplace then raises the Error,
    // so nothing is written.
    xreplace(field, sum(xvalue(field), value));
}

QString findAtt(const QString& pattern)
{
    for (const TableField& field : workCursor().fields()) {
        // Every name contains the empty text, so without the first test an empty pattern would
        // find the first field.
        if (!pattern.isEmpty() && field.name.contains(upperCase(pattern)))
            return field.name;
    }
    return {};
}

bool assertAtt(const QString& name, std::optional<char> type)
{
    const auto field = workCursor().findField(name);
    return field && (!type || QChar{workCursor().fields()[*field].type} == QChar{*type}.toUpper());
}

} // namespace vardel
