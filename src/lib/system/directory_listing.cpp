#include "lib/system/directory_listing.h"

#include "lib/system/file_names.h"
#include "platform/host/paths.h"

#include <QDir>

namespace vardel {
namespace {

/// Qt's filters for a Windows pattern, in which a bracket is an ordinary character and a final ".*" also
/// takes the names that have no extension.
QStringList nameFilters(QString pattern)
{
    pattern.replace("[", "[[]");
    return pattern.endsWith(".*") ? QStringList{pattern, pattern.chopped(2)} : QStringList{pattern};
}

} // namespace

std::vector<Value> directoryEntry(const QFileInfo& file)
{
    const QDateTime changed = file.lastModified();
    return {file.fileName(), file.size(), changed.date(), changed.toString("HH:mm:ss")};
}

int xadir(const QString& pattern, array& listing)
{
    const QDir folder{hostPath(folderPart(pattern) + u'.')};
    int count = 0;
    for (const QFileInfo& file :
         folder.entryInfoList(nameFilters(ownName(pattern)), QDir::Files, QDir::Name | QDir::IgnoreCase))
        listing.assign(++count, directoryEntry(file));
    return count;
}

} // namespace vardel
