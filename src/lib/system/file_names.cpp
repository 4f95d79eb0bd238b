/*
 * Splits paths purely by their text, without looking at the disk.
 */
#include "lib/system/file_names.h"

#include <algorithm>

namespace vardel {

QString folderPart(const QString& path)
{
    // In "c:ventas.dbf" the colon ends the folder part. With no mark at all the maximum is -1,
    // which gives an empty part.
    const qsizetype driveEnd = path.size() > 1 && path[1] == u':' ? 1 : -1;
    return path.left(std::max({driveEnd, path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')}) + 1);
}

QString ownName(const QString& path)
{
    return path.mid(folderPart(path).size());
}

QString withoutExtension(const QString& path)
{
    const qsizetype point = path.lastIndexOf(u'.');
    return point >= folderPart(path).size() ? path.left(point) : path;
}

} // namespace vardel
