/*
 * Copies, renames, opens and runs files for the host system, turning each path into its host form
 * where Qt needs it. The copy and the renaming first ask whether another user holds the file, and
 * report failure by their result instead of raising an Error.
 */
#include "lib/system/file_operations.h"

#include "lib/system/file_names.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/host/programs.h"

#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>

namespace vardel {

int copyfile(const QString& source, const QString& target)
{
    constexpr qint64 blockSize = 1 << 20;
    QFile from{hostPath(source)};
    // The data goes to a temporary file that replaces the target only at commit, so every early
    // return leaves the target untouched.
    QSaveFile to{hostPath(target)};
    if (!fileExists(source) || isHeld(source, Sharing::Shared) || isHeld(target, Sharing::Exclusive) ||
        !from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly))
        return 1;
    // A failed write is remembered, and makes the commit fail.
    for (QByteArray block = from.read(blockSize); !block.isEmpty(); block = from.read(blockSize))
        to.write(block);
    // An empty block ends the loop both at the end of the file and on a read error; without the
    // first test a partial copy could be committed.
    return from.error() == QFile::NoError && to.commit() ? 0 : 1;
}

int xrename(const QString& path)
{
    const QFileInfo file{hostPath(path)};
    const QFileInfo backup{hostPath(withoutExtension(path) + ".bak")};
    if (!file.isFile() || file.suffix().compare("bak", Qt::CaseInsensitive) == 0 ||
        isHeld(path, Sharing::Exclusive))
        return 0;
    // Unlike QFile::rename, this replaces the older backup in one step.
    std::error_code failure;
    std::filesystem::rename(file.filesystemFilePath(), backup.filesystemFilePath(), failure);
    return failure ? 0 : 1;
}

int xShellOpen(const QString& path)
{
    if (!fileExists(path))
        return 0;
    openDocument(hostPath(path));
    return 1;
}

void xrun(const QString& commandLine)
{
    runCommandLine(commandLine);
}

} // namespace vardel
