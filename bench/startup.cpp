// From launch to the loaded main panel, and the peak memory by then in megabytes, against a bare Qt window.
// Both run on an X server. A program has started when it stops using the processor.

#include "measure.h"
#include "support/sandbox.h"
#include "support/test_database.h"
#include "support/virtual_display.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace vardel;

namespace {

struct Start {
    double milliseconds = std::numeric_limits<double>::max();
    double megabytes = 0;
};

QByteArray processFile(const QProcess& process, const char* name)
{
    QFile file{QString("/proc/%1/%2").arg(process.processId()).arg(name)};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the program ended by itself");
    return file.readAll();
}

Start launch(const char* program)
{
    // Shorter than the blink of a text cursor, and longer than any wait for the X server or the disk.
    constexpr double quietMilliseconds = 150;
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(program, {});
    process.waitForStarted();

    double lastBusy = 0;
    QByteArray used;
    for (double now = 0; now - lastBusy < quietMilliseconds; QThread::usleep(500)) {
        now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        const QByteArray usedNow = processFile(process, "schedstat");
        if (std::exchange(used, usedNow) != usedNow)
            lastBusy = now;
    }
    const QByteArray status = processFile(process, "status");
    const double kilobytes = status.mid(status.indexOf("VmHWM:")).simplified().split(' ').at(1).toDouble();
    process.terminate();
    process.waitForFinished();
    return {lastBusy, kilobytes / 1024};
}

} // namespace

int main()
{
    const test::VirtualDisplay display;
    test::Sandbox sandbox;
    const test::TestDatabase database;
    sandbox.setVariable("DISPLAY", display.name());
    sandbox.setVariable("QT_QPA_PLATFORM", "xcb");

    const auto quicker = [](const Start& one, const Start& other) {
        return one.milliseconds < other.milliseconds ? one : other;
    };
    Start ours;
    Start bare;
    for (int round = 0; round < 10; ++round) {
        ours = quicker(ours, launch(VARDEL_PROGRAM));
        bare = quicker(bare, launch(BARE_WINDOW));
    }
    bench::report("startup", ours.milliseconds, bare.milliseconds);
    bench::report("startup-memory", ours.megabytes, bare.megabytes);
}
