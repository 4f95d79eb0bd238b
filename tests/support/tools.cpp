/*
 * Runs helper programs for the tests and finds files of the source tree.
 */
#include "support/tools.h"

#include <QDir>
#include <QProcess>

namespace vardel::test {

ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Without an end of input, a program that reads to the end would wait until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(240'000) || process.exitStatus() != QProcess::NormalExit)
        return {.errors = (program + ": " + process.errorString()).toUtf8()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QString sourcePath(const QString& relativePath)
{
    return QDir::cleanPath(VARDEL_SOURCE_DIR "/" + relativePath);
}

} // namespace vardel::test
