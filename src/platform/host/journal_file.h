#pragma once

#include <QFile>

namespace vardel {

/// A text file of CR LF lines that only grows, and whose lines are on the disk once they are appended.
/// A failure raises an Error that names the file and the reason.
class JournalFile {
public:
    /// Opens the file, or creates it with `header` as its first line. The path is in its Windows form.
    JournalFile(const QString& path, const QByteArray& header);

    /// Appends whole lines. One that a crash cut short is ended first. A failure takes back what it wrote.
    void append(const QByteArray& lines);

private:
    QByteArray missingLineEnd();
    void syncFolder();
    [[noreturn]] void fail(const QString& reason) const;

    QString m_path;
    QFile m_file;
};

} // namespace vardel
