/*
 * Opens a table for browsing, or fetches the items for the format editor, either from a file or
 * through a query, as isdbf() decides at each call. Both entry points trim the table name first.
 * On the query path selectAllFrom() then checks the name before it becomes part of the SQL text.
 */
#include "lib/widgets/table_tools.h"

#include "lib/sql/pass_through.h"
#include "lib/widgets/browse_window.h"
#include "lib/widgets/format_editor.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace vardel {
namespace {

// A table name cannot be bound as a parameter, so it is joined into the text. The pattern covers
// the whole name: "items_2" passes, while "2items" and "a b" raise the Error.
QString selectAllFrom(const QString& name)
{
    static const QRegularExpression plainName{R"(\A[\p{L}_][\p{L}0-9_]*\z)"};
    if (!plainName.match(name).hasMatch())
        throw Error(QString("«%1» no es el nombre de una tabla.").arg(name));
    return "select * from " + name;
}

std::optional<LocalTable> readItems(const QString& name)
{
    if (!isdbf())
        return queryTable(selectAllFrom(name) + " order by codigo");
    LocalTable items = readDbf(name);
    // The query sorts by codigo, the file by whatever field comes first; front() needs at least
    // one field.
    items.indexOn(items.fields().front().name);
    return items;
}

} // namespace

void xbrowse(const QString& tableName)
{
    const QString name = trimBlanks(tableName);
    std::optional<LocalTable> table =
        isdbf() ? openDbf(name, Sharing::Shared) : queryTable(selectAllFrom(name));
    if (!table)
        throw Error(QString("No se pudo leer la tabla %1.").arg(isdbf() ? shownPath(name) : name));
    browseAndEdit(*table, name);
}

void xEditFmt(const QString& formatName, const QString& itemTable)
{
    if (const auto items = readItems(trimBlanks(itemTable)))
        xEditFmt(formatName, *items);
    else
        messages().show(
            {.text = "No se pudo traer la información", .title = "xEditFmt", .icon = MessageBox::Icon::Stop});
}

} // namespace vardel
