#pragma once

#include <QString>

#include <stdexcept>

namespace vardel {

/// A run-time error: a routine was misused, or failed in a way that has no result code.
/// The program's error handler shows its message, so the message is written for the user, in Spanish.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace vardel
