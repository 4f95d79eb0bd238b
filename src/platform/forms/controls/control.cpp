#include "platform/forms/controls/control.h"

#include "platform/forms/form.h"

#include <QKeyEvent>

namespace vardel {

Control::Control(Form& form, QWidget& widget) : m_form(form), m_widget(widget)
{
    widget.setParent(&form.frame());
    // Tab never reaches Qt, so with this policy Qt moves no focus of its own.
    widget.setFocusPolicy(Qt::TabFocus);
}

bool Control::canTakeFocus() const
{
    return m_widget.isEnabledTo(&m_form.frame()) && m_widget.isVisibleTo(&m_form.frame());
}

void Control::showFocus()
{
    // Styles mark the focus only once Qt has seen it moved by a key, and Qt sees no keys.
    m_widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    m_widget.setFocus();
}

bool Control::isFocused() const
{
    return m_form.focused() == this;
}

void Control::passToWidget(const Keystroke& stroke)
{
    QKeyEvent event{QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text};
    static_cast<QObject&>(m_widget).event(&event);
}

void Control::whenFocused(Command then)
{
    m_form.post([this, then = std::move(then)] {
        if (canTakeFocus() && (isFocused() || m_form.moveTo(*this)) && then)
            then();
    });
}

void Field::setValue(Value value)
{
    m_value = std::move(value);
    redraw();
}

void Field::setOpen(bool open)
{
    asWidget().setEnabled(open);
}

void Field::edited(Value value)
{
    m_value = std::move(value);
    if (onEdited)
        onEdited();
}

} // namespace vardel
