#include "platform/forms/window/window_group.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace vardel {

WindowGroup::WindowGroup(QWidget& mainWindow) : QObject(&mainWindow), m_mainWindow(mainWindow)
{
    m_mainWindow.installEventFilter(this);
}

bool WindowGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_mainWindow && event->type() == QEvent::WindowStateChange && !m_mainWindow.isMinimized())
        restoreOthers();
    return false;
}

void WindowGroup::restoreOthers()
{
    // Only the window manager's own windows: a drop-down or a tip is not minimised.
    for (QWidget* other : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = other->windowType();
        if (other != &m_mainWindow && other->isVisible() && other->isMinimized() &&
            (type == Qt::Window || type == Qt::Dialog))
            other->setWindowState(other->windowState() & ~Qt::WindowMinimized);
    }
    // The box that waits for an answer is the one in front, and has the keyboard.
    if (QWidget* front = QApplication::activeModalWidget()) {
        front->raise();
        front->activateWindow();
    }
}

} // namespace vardel
