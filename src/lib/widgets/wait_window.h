#pragma once

#include <QLabel>

namespace vardel {

/// A small bordered window with one line of text, in the middle of the program's window. It shows for as
/// long as it lives, around a long step that cannot tell its progress.
class WaitWindow {
public:
    explicit WaitWindow(const QString& message);

private:
    QLabel m_window;
};

} // namespace vardel
