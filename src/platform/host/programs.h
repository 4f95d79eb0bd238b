#pragma once

#include <QStringList>

#include <chrono>
#include <optional>

namespace vardel {

/// Runs a program, without a shell, and waits for it while the window keeps repainting.
/// Gives its exit status; nothing when it could not be started, crashed, or was ended at `timeLimit`,
/// which also ends the programs that it has started.
std::optional<int> runProgram(const QString& program, const QStringList& arguments,
                              std::optional<std::chrono::seconds> timeLimit = std::nullopt);

/// Starts a program, without a shell, and leaves it running. False when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments);

/// Hands a command line to the system's shell and waits for it.
std::optional<int> runCommandLine(const QString& commandLine);

/// Hands a file of this machine to the desktop's program for its kind. False when none takes it.
bool openDocument(const QString& file);

} // namespace vardel
