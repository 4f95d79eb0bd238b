#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace vardel::test {

/// Plays a full disk: while it lives, a write that would make a file longer than `bytes` fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        const rlimit limit{bytes, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_usualHandler);
    }
    Q_DISABLE_COPY_MOVE(FileSizeLimit)

private:
    rlimit m_usual{};
    void (*m_usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace vardel::test
