#include "platform/host/journal_file.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/paths.h"
#include "platform/values/c_handle.h"
#include "platform/values/error.h"

#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <unistd.h>

namespace vardel {

JournalFile::JournalFile(const QString& path, const QByteArray& header)
    : m_path(path), m_file(QFileInfo{hostPath(path)}.absoluteFilePath())
{
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered;
    if (m_file.open(mode | QIODevice::NewOnly)) {
        try {
            append(header);
        } catch (const Error&) {
            m_file.remove(); // Left there, it would never get its header.
            throw;
        }
    } else if (errno = 0; !m_file.open(mode)) {
        fail(fileReason(m_file, errno));
    }
    syncFolder();
}

void JournalFile::append(const QByteArray& lines)
{
    const qint64 size = m_file.size();
    const QByteArray bytes = missingLineEnd() + lines;
    errno = 0; // A write that the disk cuts short leaves the reason here, and only here.
    if (m_file.write(bytes) == bytes.size() && fsync(m_file.handle()) == 0)
        return;
    const int reason = errno;
    // The caller takes the lines to be missing, so none may stay.
    if (ftruncate(m_file.handle(), size) == 0)
        fsync(m_file.handle());
    fail(systemReason(reason));
}

QByteArray JournalFile::missingLineEnd()
{
    const qint64 size = m_file.size();
    char last = '\n';
    if (size > 0 && pread(m_file.handle(), &last, 1, size - 1) < 0)
        fail(systemReason(errno));
    if (last == '\n')
        return {};
    return last == '\r' ? "\n" : "\r\n";
}

// A new file's name is part of its folder, and would not outlive a power cut without this.
void JournalFile::syncFolder()
{
    const CHandle<DIR, closedir> folder{opendir(QFile::encodeName(QFileInfo{m_file}.path()).constData())};
    // EINVAL: the file system, such as a network share, has no such step.
    if (folder && fsync(dirfd(folder.get())) != 0 && errno != EINVAL)
        fail(systemReason(errno));
}

void JournalFile::fail(const QString& reason) const
{
    throw Error(QString("No se puede escribir el archivo %1: %2.").arg(shownPath(m_path), reason));
}

} // namespace vardel
