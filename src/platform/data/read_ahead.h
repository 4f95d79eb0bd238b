#pragma once

#include <QByteArray>

#include <deque>
#include <memory>

class QFile;

namespace vardel {

/// The rows of a result that were fetched before their reader asked for them: records of one size, handed
/// out in the order in which they came. Past a bound they wait in a temporary file that only this process
/// can reach, written and read in order, so that a long result takes no more memory than a short one.
class ReadAhead {
public:
    /// The bytes of records kept in memory before the file is used.
    static constexpr qsizetype usualBound = qsizetype{4} << 20;

    explicit ReadAhead(qsizetype recordSize, qsizetype bound = usualBound);
    ~ReadAhead();
    Q_DISABLE_COPY_MOVE(ReadAhead)

    bool empty() const { return m_memoryBytes == m_frontTaken && m_fileRead == m_fileEnd; }
    /// Keeps `count` records that lie one after the other. Raises an Error when the file cannot be made or
    /// written.
    void push(const char* records, qsizetype count);
    /// Hands out the first record kept; it lies there until the next call. Raises an Error when the file
    /// cannot be read.
    const char* pop();
    /// Forgets every record and closes the file, which is then gone.
    void clear() noexcept;

private:
    void dropTaken();
    void spill(const char* bytes, qsizetype size);
    void readBack();
    void openFile();
    [[noreturn]] void fail(const QString& reason) const;

    const qsizetype m_recordSize;
    const qsizetype m_bound;
    /// Blocks of whole records, which come before any in the file.
    std::deque<QByteArray> m_memory;
    qsizetype m_memoryBytes = 0;
    /// The bytes of the first block already handed out.
    qsizetype m_frontTaken = 0;
    std::unique_ptr<QFile> m_file;
    qint64 m_fileRead = 0;
    qint64 m_fileEnd = 0;
};

} // namespace vardel
