#pragma once

#include "platform/forms/window/input_queue.h"
#include "platform/values/value.h"

class QMouseEvent;

namespace vardel {

class Form;

/// What a form needs of the widgets in its tab order. Each control is also its own Qt widget.
class Control {
public:
    Control(Form& form, QWidget& widget);
    virtual ~Control() = default;
    Q_DISABLE_COPY_MOVE(Control)

    virtual bool canTakeFocus() const;
    /// Gives Qt's focus to the widget that shows it.
    virtual void showFocus();
    /// The focus has just arrived.
    virtual void enter() {}
    /// The focus has just gone elsewhere.
    virtual void leave() {}
    /// False, after a message, when what has been typed is no value.
    virtual bool finishEditing() { return true; }
    /// False leaves the key to the form.
    virtual bool takeKey(const Keystroke& stroke) = 0;
    /// Shows the value again under the session's present settings.
    virtual void redraw() {}

    /// 0 stands for the form's own topic.
    virtual int helpTopic() const { return m_helpTopic; }
    void setHelpTopic(int topic) { m_helpTopic = topic; }

    QWidget& asWidget() const { return m_widget; }

protected:
    Form& form() const { return m_form; }
    bool isFocused() const;
    /// Lets Qt's widget act on the key in its usual way.
    void passToWidget(const Keystroke& stroke);
    /// For a mouse event: moves the focus here under the form's rules and, if they allow it, runs `then`.
    void whenFocused(Command then = {});

private:
    Form& m_form;
    QWidget& m_widget;
    int m_helpTopic = 0;
};

/// A control that holds one value. The value is kept apart from what is shown: until the user changes
/// it, it is exactly the one that was put in, also when the field cannot show it.
class Field : public Control {
public:
    using Control::Control;

    const Value& value() const { return m_value; }
    void setValue(Value value);

    /// A closed field only shows its value.
    virtual void setOpen(bool open);

    /// Runs after each change made by the user.
    Command onEdited;

protected:
    void edited(Value value);

private:
    Value m_value;
};

} // namespace vardel
