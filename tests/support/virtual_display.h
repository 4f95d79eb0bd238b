#pragma once

#include <QProcess>

namespace vardel::test {

/// An X server of its own, for running the real executable.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        m_server.start("Xvfb",
                       {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(120'000))
                throw std::runtime_error("Xvfb did not start");
        }
        m_name = u':' + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

    /// The value for DISPLAY.
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace vardel::test
