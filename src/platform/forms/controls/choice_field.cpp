/*
 * Keeps a code as the field's value while the combo box shows its description; user choices go
 * into the value, and redraw() selects the entry for it.
 */
#include "platform/forms/controls/choice_field.h"

#include "platform/values/text.h"

namespace vardel {

ChoiceField::ChoiceField(Form& form, const std::vector<Choice>& choices) : Field(form, *this)
{
    for (const Choice& choice : choices)
        addItem(choice.description, choice.value);
    // Needs at least one choice.
    setValue(choices.front().value);
    // Qt emits activated only for the user's choices, so redraw() does not report an edit.
    connect(this, &QComboBox::activated, [this](int index) { edited(itemData(index).toString()); });
}

bool ChoiceField::takeKey(const Keystroke& stroke)
{
    if (stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Backtab || stroke.key == Qt::Key_Return ||
        (stroke.key >= Qt::Key_F1 && stroke.key <= Qt::Key_F12))
        return false;
    passToWidget(stroke);
    return true;
}

void ChoiceField::redraw()
{
    setCurrentIndex(findData(trimRight(value().text())));
}

void ChoiceField::mousePressEvent(QMouseEvent*)
{
    whenFocused([this] { showPopup(); });
}

void ChoiceField::wheelEvent(QWheelEvent* event)
{
    // Otherwise, turning the wheel over an unfocused field would change its value.
    if (isFocused())
        QComboBox::wheelEvent(event);
}

} // namespace vardel
