#pragma once

#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <variant>

class QEventLoop;
class QWidget;

namespace vardel {

using Command = std::function<void()>;

struct Keystroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

/// Shift, Ctrl and the like, which are held while another key is pressed.
bool isModifier(int key);

using Input = std::variant<Keystroke, Command>;

/// What the user has done and the active form has not dealt with yet, in order.
///
/// Qt's event handlers only put things in here. The form takes them out in its own loop, so no screen,
/// question or database call ever runs inside a Qt event, exceptions unwind plain C++ frames, and keys
/// typed ahead reach the field or form that has the focus when their turn comes.
class InputQueue : public QObject {
public:
    /// Takes every key meant for `desktop`, for a widget on it, or for its window.
    explicit InputQueue(QWidget& desktop);

    void post(Command command);
    /// Waits for the next input. Gives nothing once the queue has been closed.
    std::optional<Input> next();
    void close();
    bool isClosed() const { return m_closed; }

    /// Commands and clicks belong to the form that was active when they were given.
    void activeFormChanged();
    void dropEverything() { m_inputs.clear(); }

    /// Lets the window repaint, ignoring keys and clicks.
    void repaintOnly();
    /// Whether Esc has been pressed during the step that is running; that key is used up.
    bool takeEscape();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void add(Input input);
    bool takeKey(const QWidget& receiver, const Keystroke& key, bool repeated = false);

    QWidget& m_desktop;
    std::deque<Input> m_inputs;
    QEventLoop* m_waiting = nullptr;
    bool m_closed = false;
    bool m_ignoring = false;
    bool m_escapeIgnored = false;
    bool m_formChangedSincePress = false;
};

} // namespace vardel
