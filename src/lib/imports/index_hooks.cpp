#include "lib/imports/index_hooks.h"

#include "lib/sql/pass_through.h"
#include "lib/widgets/wait_window.h"
#include "platform/host/paths.h"
#include "platform/host/programs.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QFileInfo>

namespace vardel {
namespace {

constexpr auto registry = "xtabind";

std::optional<QString> indexProgramOf(const QString& table)
{
    if (!isdbf() || !dbfExists(registry))
        return std::nullopt;
    const LocalTable programs = readDbf(registry);
    for (const int record : programs.order()) {
        if (padRight(programs.value(record, "tabname").text(), table.size()) == table)
            return trimBlanks(programs.value(record, "idxprog").text());
    }
    return std::nullopt;
}

void runIndexProgram(const QString& name)
{
    const QFileInfo program{hostPath(name)};
    if (!program.isFile() || !program.isExecutable())
        throw Error(QString("No se puede ejecutar el programa de índices \"%1\".").arg(shownPath(name)));
    // By its full name, or it would be looked for on the PATH.
    runProgram(program.absoluteFilePath(), {"false"});
}

} // namespace

void xPaIndex(const QString& table)
{
    if (const auto program = indexProgramOf(table))
        runIndexProgram(*program);
}

void xIndex(const QString& table)
{
    if (dbfIsOpen(trimBlanks(table)))
        return;
    if (const auto program = indexProgramOf(table)) {
        const WaitWindow window{QString("Indexando %1...").arg(trimBlanks(table))};
        runIndexProgram(*program);
    }
}

} // namespace vardel
