#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace vardel::test {

/// An X server of its own, for running the real executable.
class VirtualDisplay {
public:
    /// With `keepsPicture`, `picture` tells what the screen shows.
    explicit VirtualDisplay(bool keepsPicture = false, QSize size = {1024, 768});
    ~VirtualDisplay();
    Q_DISABLE_COPY_MOVE(VirtualDisplay)

    /// The value for DISPLAY.
    const QString& name() const { return m_name; }
    /// What the screen shows now; null when the server does not keep it.
    QImage picture() const;
    /// Starts a window manager that draws title bars, and returns once it manages the screen's windows.
    void startWindowManager();

private:
    QTemporaryDir m_screens;
    QProcess m_server;
    QProcess m_windowManager;
    QString m_name;
};

} // namespace vardel::test
