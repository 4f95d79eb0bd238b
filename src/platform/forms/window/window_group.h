#pragma once

#include <QObject>

class QWidget;

namespace vardel {

/// Brings the program's boxes and dialogs back with its main window. A desktop may minimise a box, and
/// with it the whole program, since a box too has the window manager's frame; when the main window comes
/// back, so does every box, with the one that waits for an answer in front. A box left minimised would
/// leave a main window that takes no input and shows nothing to answer.
class WindowGroup : public QObject {
public:
    explicit WindowGroup(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreOthers();

    QWidget& m_mainWindow;
};

} // namespace vardel
