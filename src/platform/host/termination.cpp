#include "platform/host/termination.h"

#include <cerrno>
#include <csignal>

#include <sys/eventfd.h>
#include <unistd.h>

namespace vardel {
namespace {

// A signal handler can reach nothing but a global, and may do little more than write to it.
volatile std::sig_atomic_t wakeUp = -1;

void onSignal(int)
{
    const int savedError = errno;
    eventfd_write(wakeUp, 1);
    errno = savedError;
}

void handleSignalsWith(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, handler);
}

} // namespace

TerminationWatch::TerminationWatch(std::function<void()> onRequest)
    : m_notifier(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    wakeUp = static_cast<int>(m_notifier.socket());
    QObject::connect(&m_notifier, &QSocketNotifier::activated, [onRequest = std::move(onRequest)] {
        eventfd_t requests = 0;
        eventfd_read(wakeUp, &requests);
        onRequest();
    });
    handleSignalsWith(onSignal);
}

TerminationWatch::~TerminationWatch()
{
    handleSignalsWith(SIG_DFL);
    m_notifier.setEnabled(false);
    close(wakeUp);
}

} // namespace vardel
