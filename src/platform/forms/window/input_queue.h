#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QScopedValueRollback>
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

/// An input as the form's loop takes it, with whether the user could have seen what it acts on.
struct TakenInput {
    Input input;
    bool deliberate = true;
};

/// What the user has done and the active form has not dealt with yet, in order.
///
/// Qt's event handlers only put things in here. The form takes them out in its own loop, so no screen,
/// question or database call ever runs inside a Qt event, exceptions unwind plain C++ frames, and keys
/// typed ahead reach the field or form that has the focus when their turn comes.
///
/// Keys typed ahead are welcome while they type and move between fields. A key or click that confirms,
/// chooses, clears, moves, inserts or deletes is another matter: it must not act on a screen, record or
/// list that the user has not had time to see. So every input carries the moment it was given, and the
/// queue knows when what it would act on was last shown; an input given sooner than a person can react
/// is not deliberate, and the form runtime drops what it would decide.
class InputQueue : public QObject {
public:
    /// How long a person needs to see what has appeared before acting on it, in milliseconds.
    static constexpr qint64 reactionTime = 250;
    /// Milliseconds on a clock that never goes back.
    using Milliseconds = std::function<qint64()>;

    /// Takes every key meant for `desktop`, for a widget on it, or for its window.
    explicit InputQueue(QWidget& desktop);

    /// For tests, which stand for a user who takes his time between steps.
    void setClock(Milliseconds clock) { m_clock = std::move(clock); }
    /// For tests, which cannot hear the desktop's bell.
    void setBell(Command bell) { m_bell = std::move(bell); }

    void post(Command command);
    /// Waits for the next input. Gives nothing once the queue has been closed.
    std::optional<TakenInput> next();
    /// While the result lives, `isDeliberate` tells of `taken`; afterwards again of the input before it.
    [[nodiscard]] QScopedValueRollback<bool> dealWith(const TakenInput& taken)
    {
        m_rung = false;
        return QScopedValueRollback<bool>{m_deliberate, taken.deliberate};
    }
    /// Whether the input being dealt with came when the user could see what it acts on. True for what
    /// the program does of its own accord, keys that it types included.
    bool isDeliberate() const { return m_deliberate; }
    /// Whether the input being dealt with may decide something: confirm, choose, clear or write. When
    /// it may not, the user hears the bell, once for the input, so that he knows why nothing happened.
    bool mayDecide();
    /// What the user acts on has changed: a screen has opened or come back, or a record or rows are shown.
    /// It counts as seen from the moment the program next waits for the user.
    void contentChanged() { m_seenSince.reset(); }
    void close();
    bool isClosed() const { return m_closed; }

    /// Commands and clicks belong to the form that was active when they were given.
    void activeFormChanged();

    /// Drops what the user has given and the form has not dealt with yet, with the bell when there was
    /// any. What the program posted as the consequence of an input stays.
    void dropTypedAhead();
    /// Lets the window repaint during a long step. Keys wait in the queue for the step to end; clicks,
    /// which would land on what the step is still changing, are ignored.
    void repaintOnly();
    /// Whether Esc has been pressed during the step that is running; that key is used up.
    bool takeEscape();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Queued {
        Input input;
        /// When the user gave it; none for what the program posted while dealing with an input.
        std::optional<qint64> given;
        /// For what the program posted: the verdict on the input that it follows from.
        bool deliberate = true;
    };

    void add(Input input, bool fromUser = true);
    bool takeKey(const QWidget& receiver, const Keystroke& key, bool repeated = false, bool fromUser = true);

    QWidget& m_desktop;
    std::deque<Queued> m_inputs;
    QEventLoop* m_waiting = nullptr;
    QElapsedTimer m_sinceStart;
    Milliseconds m_clock = [this] { return m_sinceStart.elapsed(); };
    /// Since when the program has shown what it shows now; none until it has waited for the user.
    std::optional<qint64> m_seenSince;
    bool m_deliberate = true;
    /// The input being dealt with has already rung the bell.
    bool m_rung = false;
    Command m_bell = [] { QApplication::beep(); };
    bool m_closed = false;
    bool m_ignoring = false;
    bool m_escapeIgnored = false;
};

} // namespace vardel
