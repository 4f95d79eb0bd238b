#include "platform/data/read_ahead.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"

#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

namespace vardel {

ReadAhead::ReadAhead(qsizetype recordSize, qsizetype bound)
    : m_recordSize(std::max<qsizetype>(recordSize, 1)), m_bound(bound)
{
}

ReadAhead::~ReadAhead() = default;

void ReadAhead::push(const char* records, qsizetype count)
{
    dropTaken();
    const qsizetype size = count * m_recordSize;
    if (size == 0)
        return;
    // Once some wait in the file, the later ones go there too, behind them.
    if (m_fileRead < m_fileEnd || m_memoryBytes + size > m_bound)
        return spill(records, size);
    m_memory.emplace_back(records, size);
    m_memoryBytes += size;
}

const char* ReadAhead::pop()
{
    dropTaken();
    if (m_memory.empty())
        readBack();
    const char* record = m_memory.front().constData() + m_frontTaken;
    m_frontTaken += m_recordSize;
    return record;
}

void ReadAhead::clear() noexcept
{
    m_memory.clear();
    m_memoryBytes = 0;
    m_frontTaken = 0;
    m_file.reset();
    m_fileRead = 0;
    m_fileEnd = 0;
}

void ReadAhead::dropTaken()
{
    if (m_memory.empty() || m_frontTaken < m_memory.front().size())
        return;
    m_memoryBytes -= m_memory.front().size();
    m_memory.pop_front();
    m_frontTaken = 0;
}

void ReadAhead::spill(const char* bytes, qsizetype size)
{
    if (!m_file)
        openFile();
    errno = 0; // A write that the disk cuts short leaves the reason here, and only here.
    if (!m_file->seek(m_fileEnd) || m_file->write(bytes, size) != size)
        fail(systemReason(errno));
    m_fileEnd += size;
}

void ReadAhead::readBack()
{
    const qint64 size = std::min<qint64>(m_fileEnd - m_fileRead,
                                         std::max<qsizetype>(m_bound / m_recordSize, 1) * m_recordSize);
    QByteArray block{size, Qt::Uninitialized};
    errno = 0;
    if (!m_file->seek(m_fileRead) || m_file->read(block.data(), size) != size)
        fail(systemReason(errno));
    m_fileRead += size;
    if (m_fileRead == m_fileEnd) {
        // Read to its end, it gives its room back and starts again.
        m_file->resize(0);
        m_fileRead = 0;
        m_fileEnd = 0;
    }
    m_memoryBytes += size;
    m_memory.push_back(std::move(block));
}

void ReadAhead::openFile()
{
    QTemporaryFile made{privateTempFolder() + "/lectura-XXXXXX"};
    errno = 0;
    if (!made.open())
        fail(fileReason(made, errno));
    // Unbuffered, so that a write that fails says so at once.
    auto file = std::make_unique<QFile>(made.fileName());
    errno = 0;
    const bool opened = file->open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    const int reason = errno;
    // Its name goes at once: the open file lasts until it is closed, and nothing is left of it however the
    // program ends.
    QFile::remove(made.fileName());
    made.setAutoRemove(false);
    if (!opened)
        fail(fileReason(*file, reason));
    m_file = std::move(file);
}

void ReadAhead::fail(const QString& reason) const
{
    throw Error(
        QString("No se puede guardar el resto de una lectura en un archivo temporal: %1.").arg(reason));
}

} // namespace vardel
