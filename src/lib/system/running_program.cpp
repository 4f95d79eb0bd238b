/*
 * Describes a program from its file and from the Qt application: its name, version, date and
 * directory entry. The functions share no state, and a missing file gives an empty result.
 */
#include "lib/system/running_program.h"

#include "lib/system/directory_listing.h"
#include "lib/system/file_names.h"
#include "platform/host/paths.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

QString attributeLetters(const QFileInfo& file)
{
    // A writable file gives "A", a read-only one "RA"; a hidden read-only file gives "RAH".
    return QString{file.permission(QFile::WriteOwner) ? "A" : "RA"} + (file.isHidden() ? "H" : "");
}

} // namespace

QString getprogramname(const QString& programFile)
{
    return lowerCase(withoutExtension(ownName(programFile)));
}

QString xGetVersion()
{
    return QCoreApplication::applicationVersion();
}

QString xGetExeDate(const QString& programFile)
{
    const QFileInfo file{hostPath(programFile)};
    return file.isFile() ? dateTimeText(file.lastModified()) : QString{};
}

array xdir(const QString& programFile)
{
    array listing{1, 5};
    if (const QFileInfo file{hostPath(programFile)}; file.isFile()) {
        // The entry fills the first four columns, and the attributes go into the fifth. Without a
        // file the single row stays unset.
        listing.assign(1, directoryEntry(file));
        listing.set(1, 5, attributeLetters(file));
    }
    return listing;
}

} // namespace vardel
