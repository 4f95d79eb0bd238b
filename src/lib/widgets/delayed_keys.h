#pragma once

#include <QTimer>

namespace vardel {

/// Types a key sequence once, after a delay. Each key goes to whatever has the focus when the program next
/// waits for the user.
///
/// A sequence holds plain characters and key names in braces: {ENTER}, {TAB}, {BACKTAB}, {ESC},
/// {BACKSPACE}, {SPACEBAR}, {INS}, {DEL}, {HOME}, {END}, {PGUP}, {PGDN}, {LEFTARROW}, {RIGHTARROW},
/// {UPARROW}, {DNARROW}, {F1} to {F12}, {LBRACE} and {RBRACE}. A name or a character in braces may follow
/// CTRL+, ALT+ and SHIFT+. Anything else in braces is typed as it stands.
class zelvtimer {
public:
    zelvtimer();

    /// Replaces a sequence that is still waiting. With a delay of 0 the timer does not run.
    void start(const QString& keys, int milliseconds);
    /// Drops the waiting sequence.
    void stop();

    /// 1 while a sequence is waiting, otherwise 0.
    int estado() const { return m_waiting ? 1 : 0; }
    const QString& teclas() const { return m_keys; }

private:
    QTimer m_timer;
    QString m_keys;
    bool m_waiting = false;
};

} // namespace vardel
