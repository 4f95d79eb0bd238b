/*
 * Holds the library's own connection and turns the rows it returns into local tables. An empty
 * handler means table-file mode, and statements reach the connection through an accessor that
 * raises an Error in that mode. Results pass through tableOf, which derives the fields from the
 * described columns, and then become either the work cursor or a separate table.
 */
#include "lib/sql/pass_through.h"

#include "lib/reports/work_cursor.h"
#include "platform/data/pass_through.h"
#include "platform/host/messages.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

std::optional<PassThrough>& xhandler()
{
    static std::optional<PassThrough> handler;
    return handler;
}

PassThrough& connection()
{
    if (isdbf())
        throw Error("No hay una conexión con la base de datos: se está trabajando con tablas locales.");
    return *xhandler();
}

TableField fieldFor(const DescribedColumn& column)
{
    // Some drivers declare a number of hundreds of digits where they know no limit.
    constexpr int mostDigits = 38;

    if (column.type != ValueType::Number)
        return {column.name, static_cast<char>(column.type), column.width};
    const int decimals = std::clamp(column.decimals, 0, mostDigits);
    const int signAndPoint = decimals > 0 ? 2 : 1;
    // The column's width counts digits only, while the field also needs room for the sign and the
    // point: 12 digits with 2 decimals make a width of 14, and 300 digits without decimals are cut
    // to 38 and make 39.
    return {column.name, 'N', std::min(column.width, mostDigits) + signAndPoint, decimals};
}

LocalTable tableOf(const ResultSet& result)
{
    std::vector<TableField> fields;
    std::transform(result.columns.begin(), result.columns.end(), std::back_inserter(fields), fieldFor);
    std::vector<TableRecord> records;
    std::transform(result.rows.begin(), result.rows.end(), std::back_inserter(records),
                   [](const Row& row) { return row.values(); });
    return LocalTable::grownToHold(std::move(fields), records);
}

} // namespace

bool isdbf()
{
    return !xhandler();
}

int xconnect(const QString& dataSource)
{
    const QString connectionString = "DSN=" + dataSource;
    // emplace discards any earlier connection and already ends table-file mode, so connection()
    // can be used for the second attempt and for the error text.
    int handle = xhandler().emplace().connect(connectionString);
    if (handle < 0)
        handle = connection().connect(connectionString);
    if (handle < 0)
        messages().warn(connection().errorText());
    return handle;
}

void xdisconn()
{
    // An unconnected handler takes the place of the old one, since an empty slot would mean
    // table-file mode. The test keeps a call made before xconnect from leaving that mode.
    if (!isdbf())
        xhandler().emplace();
}

void releaseXhandler()
{
    xhandler().reset();
}

int prepareSQL(const QString& statement)
{
    return connection().prepare(statement);
}

int execSQL(const QString& statement)
{
    const int code = isBlank(statement) ? connection().executePrepared() : connection().execute(statement);
    // A statement without rows, or one that failed, leaves the current work cursor in place.
    if (const auto& result = connection().result())
        setWorkCursor(tableOf(*result));
    return code;
}

std::optional<LocalTable> queryTable(const QString& statement)
{
    // The result code is dropped because a failure shows as a missing result.
    connection().execute(statement);
    const auto& result = connection().result();
    return result ? std::optional{tableOf(*result)} : std::nullopt;
}

void beginWork(bool readCommitted)
{
    connection().execute("begin work");
    connection().execute(readCommitted ? "set transaction isolation level read committed"
                                       : "set transaction isolation level read uncommitted");
}

void commitWork()
{
    connection().execute("commit work");
}

} // namespace vardel
