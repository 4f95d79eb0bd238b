/*
 * Loads the clock's fixed-width lines into two local tables: every line as it stands into one, and
 * the punches within the given days, split into fields, into the other. xRImport opens both tables
 * and converts all lines in memory before refill empties either one, so an error up to then leaves
 * their records in place. xzapvmes is separate and empties a third table.
 */
#include "lib/imports/time_clock.h"

#include "lib/sql/pass_through.h"
#include "lib/system/text_lines.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/dates.h"
#include "platform/values/row.h"

namespace vardel {
namespace {

constexpr int lineWidth = 24;

/// Null when the line has no valid date.
QDate dayOf(const QString& line)
{
    // Day, month and year take two characters each: "150324" in positions 6 to 11 becomes
    // 15/03/24.
    const QStringList parts{positions(line, 6, 7), positions(line, 8, 9), positions(line, 10, 11)};
    return parseDate(parts.join(u'/')).value_or(QDate{});
}

Row punchOf(const QString& line)
{
    const auto number = [&](int first, int last) { return Decimal::leading(positions(line, first, last)); };
    return {{"xreldia", dayOf(line)},
            {"xreltecla", positions(line, 12, 12)},
            {"xrelhora", number(13, 14) + number(15, 16).shifted(-2)},
            {"xrelpers", number(17, 20)},
            {"xrelauto", number(21, 24)}};
}

/// The installation's tables may have further fields, in any order.
TableRecord recordFor(const LocalTable& table, const Row& row)
{
    TableRecord record(table.fieldCount());
    for (const QString& name : row.names())
        record[table.fieldIndex(name)] = row[name];
    return table.fitted(std::move(record));
}

void refill(LocalTable& table, const std::vector<TableRecord>& records)
{
    table.clear();
    for (const TableRecord& record : records) {
        table.append(record);
        // Called after each record, so that the program keeps reacting during a long refill.
        messages().keepResponsive();
    }
}

} // namespace

void xRImport(QDate from, QDate to, QChar drive)
{
    const QString path = drive + QString(R"(:\synel\comm\sintdata.trn)");
    if (!fileExists(path))
        return;
    // Opened before the file is read, so a table in use stops the import at once.
    LocalTable staging = openDbf("xstr24", Sharing::Exclusive);
    LocalTable clock = openDbf("reloj", Sharing::Exclusive);

    // Neither table is emptied before every record is known to fit.
    std::vector<TableRecord> lines;
    std::vector<TableRecord> punches;
    for (const QString& line : readLines(path)) {
        lines.push_back(recordFor(staging, {{"string24", line.left(lineWidth)}}));
        // A line without a valid date gives a null day and is left out here, though the line above
        // has already kept it for `xstr24`.
        if (const QDate day = dayOf(line); day.isValid() && from <= day && day <= to)
            punches.push_back(recordFor(clock, punchOf(line)));
    }
    refill(staging, lines);
    refill(clock, punches);
}

void xzapvmes()
{
    if (isdbf())
        openDbf("vmes", Sharing::Exclusive).clear();
    else
        execSQL("delete from vmes");
}

} // namespace vardel
