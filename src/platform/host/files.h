#pragma once

#include <QFile>

#include <optional>

namespace vardel {

enum class Sharing {
    /// Others may hold the file too, unless they want it exclusively.
    Shared,
    Exclusive,
};

/// Holds an open file until it is closed. False, at once, when this or another program holds it in a way
/// that forbids it.
bool holdFile(QFile& file, Sharing sharing);

/// Whether holdFile would refuse the file at a path in its Windows form just now.
bool isHeld(const QString& path, Sharing wanted);

/// The whole of the file at a path in its Windows form; nothing when it is missing, cannot be read, or is
/// held exclusively.
std::optional<QByteArray> fileBytes(const QString& path);

/// Makes `bytes` the content of the file at a path in its Windows form. They are written aside and renamed,
/// so that a failure, which raises an Error, leaves an existing file as it was.
void replaceFile(const QString& path, const QByteArray& bytes);

} // namespace vardel
