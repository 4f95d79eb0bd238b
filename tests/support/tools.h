#pragma once

#include <QByteArray>
#include <QStringList>

namespace vardel::test {

struct ToolResult {
    /// -1 when the program could not be started or did not end by itself.
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs another program to its end, to have it read or check what ours wrote.
ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// The full name of a file of the repository.
QString sourcePath(const QString& relativePath);

/// The system's interpreter: the one that sees the distribution's Python packages.
inline constexpr auto python = "/usr/bin/python3";

} // namespace vardel::test
