#include "platform/host/programs.h"

#include "platform/host/messages.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>
#include <unistd.h>

namespace vardel {
namespace {

using namespace std::chrono_literals;

bool start(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForStarted();
}

bool waitForEnd(QProcess& process, QDeadlineTimer deadline)
{
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(50)) {
        if (deadline.hasExpired())
            return false;
        messages().keepResponsive();
    }
    return true;
}

std::optional<int> exitStatus(const QProcess& process)
{
    return process.exitStatus() == QProcess::NormalExit ? std::optional{process.exitCode()} : std::nullopt;
}

} // namespace

std::optional<int> runProgram(const QString& program, const QStringList& arguments,
                              std::optional<std::chrono::seconds> timeLimit)
{
    QProcess process;
    // A launcher leaves the work to its children, so what may have to be ended gets a process group.
    if (timeLimit)
        process.setChildProcessModifier([] { setpgid(0, 0); });
    if (!start(process, program, arguments))
        return std::nullopt;

    const auto endUnfinished = qScopeGuard([&] {
        if (process.state() == QProcess::NotRunning)
            return;
        const auto id = static_cast<pid_t>(process.processId());
        kill(timeLimit ? -id : id, SIGKILL);
        process.waitForFinished();
    });
    const auto deadline = timeLimit ? QDeadlineTimer{*timeLimit} : QDeadlineTimer{QDeadlineTimer::Forever};
    return waitForEnd(process, deadline) ? exitStatus(process) : std::nullopt;
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

std::optional<int> runCommandLine(const QString& commandLine)
{
    return runProgram("/bin/sh", {"-c", commandLine});
}

bool openDocument(const QString& file)
{
    // The opener fails at once when no program takes the file. On some desktops it otherwise lives as
    // long as that program, so it is left running; destroying the QProcess would kill it.
    auto* opener = new QProcess;
    const auto release = qScopeGuard([opener] {
        if (opener->state() == QProcess::NotRunning)
            delete opener;
        else
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    });
    if (!start(*opener, "xdg-open", {QFileInfo{file}.absoluteFilePath()}))
        return false;
    return !waitForEnd(*opener, QDeadlineTimer{2s}) || exitStatus(*opener) == 0;
}

} // namespace vardel
