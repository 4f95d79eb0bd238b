#pragma once

#include <QStringList>

#include <optional>

namespace vardel {

/// The whole of a text file in Windows Latin-1; nothing when it cannot be read.
std::optional<QString> readTextFile(const QString& path);
/// The same, but raises an Error when it cannot be read.
QString readWholeText(const QString& path);

/// The lines, ended by CR LF, LF or CR, up to the Ctrl+Z with which older programs end a file.
QStringList textLines(const QString& text);

/// The lines of a text file. Raises an Error when it cannot be read.
QStringList readLines(const QString& path);

/// Positions `first` to `last` of a line of fixed columns, counting from 1.
inline QString positions(const QString& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

} // namespace vardel
