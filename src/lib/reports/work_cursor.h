#pragma once

#include "lib/arrays/array.h"
#include "lib/reports/report_definition.h"
#include "platform/tables/local_table.h"

// The report work cursor `micursor`: the one table, with a current record, from which every report is
// exported. A routine that needs it raises an Error while it is closed.
//
//     xbegin();
//     xnewatt("nombre", 'C', 30);
//     xnewatt("importe", 'N', 12, 2, "S");
//     xend();
//     xappe();
//     xreplace("nombre", "Ana");
//     xaddrepl("importe", 12.50_dec);
//     xexport("ventas.dbf", "DBF");
//     xuse();

namespace vardel {

/// The cursor's table. An export takes the records of its order().
const LocalTable& workCursor();
/// Makes a whole table the work cursor, in place of the open one, and goes to its first record.
void setWorkCursor(LocalTable table);
/// The same, and begins a report whose columns are the table's fields.
void beginReportOn(LocalTable table);
/// The number of the cursor's work area: 1 while it is open, otherwise 0.
int xSelect();

/// Creates the cursor, empty, from the defined columns; does nothing when there are none.
void xend();
/// Adds a field to the open cursor and defines its column as xnewatt does.
void xaddatt(const QString& name, char type, int width, std::optional<int> decimals = std::nullopt,
             const QString& total = {}, bool freeze = false);
/// Makes the cursor a copy of a table file's records that meet the condition (see table_expression.h), or
/// of its fields alone. False, with the cursor as it was, on any failure.
bool xDBFtoCursor(const QString& tableFile, const QString& condition = {}, bool structureOnly = false);
/// Closes the cursor or, given a table file, opens that exclusively as the cursor, so that changes go to
/// the file. Either way the report definition is released.
void xuse(const QString& tableFile = {});

/// Orders the cursor by an expression (see table_expression.h), descending unless `direction` is 0, and
/// goes to its first record.
void xindexon(const QString& expression, int direction = 0);
/// Goes to the first record whose key is `key` or, for a text, begins with it; otherwise past the last.
bool xseek(const Value& key);
void xgoTop();
void xskip();
/// Whether the cursor stands past its last record.
bool xeof();

/// Appends a blank record and goes to it.
void xappe();
/// Appends a record for every allocated row, in use or not, its cells filling the fields in order. A cell
/// that was never set leaves its field blank; one that does not fit raises an Error, and nothing is appended.
void xAppendFrom(const array& rows);
/// A field of the current record; its empty value past the last record.
Value xvalue(const QString& field);
void xreplace(const QString& field, const Value& value);
/// Adds a number to a field (days to a date, seconds to a date and time), or appends a text to its text.
void xaddrepl(const QString& field, const Value& value);

/// The name of the first field whose name contains `pattern`, whatever the case; empty when there is none.
QString findAtt(const QString& pattern);
/// Whether the cursor has that field, of that type when one is given.
bool assertAtt(const QString& name, std::optional<char> type = std::nullopt);

} // namespace vardel
