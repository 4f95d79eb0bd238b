#pragma once

#include <QByteArray>
#include <QString>

// Whole files as byte strings: no character set, byte-order mark or line end is converted.
// Paths are in their Windows form.

namespace vardel {

/// Creates or replaces the file and gives the number of bytes written.
/// Gives 0, and leaves an existing file as it was, when the file cannot be written.
qsizetype WriteFileFromString(const QString& path, QByteArrayView bytes);

/// The whole file; empty when it cannot be opened or is held exclusively.
QByteArray ReadStringfromFile(const QString& path);

/// The number in the first four bytes, least significant first. Missing bytes count as 0.
quint32 buf2dword(QByteArrayView bytes);
/// The same for the first two bytes.
quint16 buf2word(QByteArrayView bytes);

} // namespace vardel
