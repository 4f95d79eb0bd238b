#include "lib/system/temp_files.h"

#include "lib/system/running_program.h"
#include "platform/host/open_files.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"

#include <QDir>

namespace vardel {
namespace {

constexpr int lastSerial = 100;

bool folderExists(const QString& path)
{
    try {
        return QFileInfo{hostPath(path)}.isDir();
    } catch (const Error&) {
        return false; // The private temporary folder is not safe to use.
    }
}

QString namePrefix()
{
    return getprogramname() + "-temp-";
}

void removeUnlessOpen(const OpenFiles& openFiles)
{
    const QString prefix = namePrefix();
    for (const QFileInfo& file : QDir{hostPath(getTempDir())}.entryInfoList(QDir::Files)) {
        if (file.fileName().startsWith(prefix, Qt::CaseInsensitive) && !openFiles.contains(file))
            QFile::remove(file.filePath());
    }
}

} // namespace

QString getTempDir()
{
    for (const char* folder : {R"(c:\windows\temp\)", R"(c:\)"}) {
        if (folderExists(folder))
            return folder;
    }
    return R"(.\)";
}

void cleanTempFiles()
{
    removeUnlessOpen(OpenFiles{});
}

QString getTempFile(const QString& extension)
{
    const OpenFiles openFiles;
    removeUnlessOpen(openFiles);
    const QString stem = getTempDir() + namePrefix();
    for (int serial = 1; serial <= lastSerial; ++serial) {
        const QString name = stem + QString::asprintf("%03d.", serial) + extension;
        const QFileInfo file{hostPath(name)};
        if (!file.exists() || (file.isFile() && file.isWritable() && !openFiles.contains(file)))
            return name;
    }
    return {};
}

} // namespace vardel
