#include "platform/host/files.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"

#include <QSaveFile>

#include <cerrno>
#include <sys/file.h>

namespace vardel {

bool holdFile(QFile& file, Sharing sharing)
{
    // Any other failure means a file system without locks, where nobody else can hold one either.
    return flock(file.handle(), (sharing == Sharing::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0 ||
           errno != EWOULDBLOCK;
}

bool isHeld(const QString& path, Sharing wanted)
{
    QFile file{hostPath(path)};
    return fileExists(path) && file.open(QIODevice::ReadOnly) && !holdFile(file, wanted);
}

std::optional<QByteArray> fileBytes(const QString& path)
{
    // Opening a pipe would wait for its writer.
    QFile file{hostPath(path)};
    if (!fileExists(path) || !file.open(QIODevice::ReadOnly) || !holdFile(file, Sharing::Shared))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional{bytes} : std::nullopt;
}

void replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file{hostPath(path)};
    // Each step starts from a clear errno, which alone tells why a write was cut short.
    errno = 0;
    bool done = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (done) {
        errno = 0;
        done = file.write(bytes) == bytes.size();
    }
    if (done) {
        errno = 0;
        done = file.commit();
    }
    if (!done)
        throw Error(
            QString("No se pudo escribir el archivo %1: %2.").arg(shownPath(path), fileReason(file, errno)));
}

} // namespace vardel
