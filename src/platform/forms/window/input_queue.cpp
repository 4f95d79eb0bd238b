#include "platform/forms/window/input_queue.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace vardel {
namespace {

/// A key that is held down must not confirm or close one thing after another, each unseen.
bool mayRepeat(const Keystroke& stroke)
{
    const bool command = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Escape ||
                         stroke.key == Qt::Key_Space || stroke.modifiers.testFlag(Qt::AltModifier) ||
                         (stroke.key >= Qt::Key_F1 && stroke.key <= Qt::Key_F12);
    return !command || stroke.key == Qt::Key_F7 || stroke.key == Qt::Key_F8;
}

Keystroke keystrokeOf(const QKeyEvent& event)
{
    Keystroke stroke{event.key(), event.modifiers() & ~Qt::KeypadModifier, event.text()};
    if (stroke.key == Qt::Key_Enter)
        stroke.key = Qt::Key_Return;
    if (stroke.key == Qt::Key_Tab && stroke.modifiers == Qt::ShiftModifier)
        stroke.key = Qt::Key_Backtab;
    if (stroke.key == Qt::Key_Backtab)
        stroke.modifiers &= ~Qt::ShiftModifier;
    return stroke;
}

} // namespace

bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

InputQueue::InputQueue(QWidget& desktop) : m_desktop(desktop)
{
    m_sinceStart.start();
    qApp->installEventFilter(this);
}

void InputQueue::post(Command command)
{
    // A command posted while another input is being dealt with is its consequence, and so comes before
    // whatever was typed ahead, and is as deliberate as that input.
    if (m_waiting)
        add(std::move(command));
    else
        m_inputs.push_front({std::move(command), std::nullopt, m_deliberate});
}

void InputQueue::add(Input input, bool fromUser)
{
    if (fromUser)
        m_inputs.push_back({std::move(input), m_clock()});
    else
        m_inputs.push_back({std::move(input), std::nullopt, true});
    if (m_waiting)
        m_waiting->quit();
}

std::optional<TakenInput> InputQueue::next()
{
    m_escapeIgnored = false;
    while (m_inputs.empty() && !m_closed) {
        // Whatever the screen shows now is painted while the program waits.
        if (!m_seenSince)
            m_seenSince = m_clock();
        QEventLoop loop;
        const QScopedValueRollback waiting{m_waiting, &loop};
        const QScopedValueRollback ownAccord{m_deliberate, true};
        loop.exec();
    }
    if (m_closed)
        return std::nullopt;
    Queued queued = std::move(m_inputs.front());
    m_inputs.pop_front();
    const bool deliberate =
        queued.given ? m_seenSince && *queued.given - *m_seenSince >= reactionTime : queued.deliberate;
    return TakenInput{std::move(queued.input), deliberate};
}

void InputQueue::close()
{
    m_closed = true;
    if (m_waiting)
        m_waiting->quit();
}

void InputQueue::activeFormChanged()
{
    contentChanged();
    std::erase_if(m_inputs,
                  [](const Queued& queued) { return std::holds_alternative<Command>(queued.input); });
}

bool InputQueue::mayDecide()
{
    if (!m_deliberate && !std::exchange(m_rung, true))
        m_bell();
    return m_deliberate;
}

void InputQueue::dropTypedAhead()
{
    if (std::erase_if(m_inputs, [](const Queued& queued) { return queued.given.has_value(); }) > 0)
        m_bell();
}

void InputQueue::repaintOnly()
{
    const QScopedValueRollback ignoring{m_ignoring, true};
    QApplication::processEvents();
}

bool InputQueue::takeEscape()
{
    const auto typedAhead = static_cast<std::ptrdiff_t>(m_inputs.size());
    QApplication::processEvents();
    const auto escape = std::find_if(m_inputs.begin() + typedAhead, m_inputs.end(), [](const Queued& queued) {
        const auto* stroke = std::get_if<Keystroke>(&queued.input);
        return stroke && stroke->key == Qt::Key_Escape;
    });
    if (escape == m_inputs.end())
        return std::exchange(m_escapeIgnored, false);
    m_inputs.erase(escape);
    return true;
}

bool InputQueue::eventFilter(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType())
        return false;
    const auto& widget = *static_cast<QWidget*>(receiver);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& press = *static_cast<QKeyEvent*>(event);
        // A key that no window system sent is one that the program types of its own accord.
        return !isModifier(press.key()) &&
               takeKey(widget, keystrokeOf(press), press.isAutoRepeat(), press.spontaneous());
    }
    case QEvent::InputMethod: {
        // Accented letters typed with a dead key arrive this way.
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        return !text.isEmpty() && takeKey(widget, {.text = text});
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return m_ignoring && widget.window() == m_desktop.window();
    case QEvent::Shortcut:
        return m_ignoring;
    default:
        return false;
    }
}

bool InputQueue::takeKey(const QWidget& receiver, const Keystroke& key, bool repeated, bool fromUser)
{
    const bool leavesMenuBar = receiver.inherits("QMenuBar") && !QApplication::activePopupWidget() &&
                               (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab);
    if (&receiver != m_desktop.window() && !m_desktop.isAncestorOf(&receiver) && !leavesMenuBar)
        return false;
    // During a long step Esc asks to cancel it; the other keys are the user's next steps.
    if (m_ignoring && key.key == Qt::Key_Escape)
        m_escapeIgnored = true;
    else if (!repeated || mayRepeat(key))
        add(key, fromUser);
    return true;
}

} // namespace vardel
