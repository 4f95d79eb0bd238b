#pragma once

#include <QSocketNotifier>

#include <functional>

namespace vardel {

/// While it lives, the system's requests to end the program (log-off, shutdown, Ctrl+C) do not kill it:
/// the event loop calls `onRequest` instead, so that the program can finish what it has written.
class TerminationWatch {
public:
    explicit TerminationWatch(std::function<void()> onRequest);
    ~TerminationWatch();
    Q_DISABLE_COPY_MOVE(TerminationWatch)

private:
    QSocketNotifier m_notifier;
};

} // namespace vardel
