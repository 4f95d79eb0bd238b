/*
 * Shows a flag as a check box, with key and mouse both changing it through the same flip.
 */
#include "platform/forms/controls/check_field.h"

namespace vardel {

CheckField::CheckField(Form& form, const QString& caption) : QCheckBox(caption), Field(form, *this)
{
    setValue(" ");
}

bool CheckField::takeKey(const Keystroke& stroke)
{
    if (stroke.key != Qt::Key_Space)
        return false;
    flip();
    return true;
}

void CheckField::redraw()
{
    setChecked(std::is_eq(compareValues(value(), "S")));
}

void CheckField::nextCheckState()
{
    // The base class is not called, so the box changes only once the focus is here.
    whenFocused([this] { flip(); });
}

void CheckField::flip()
{
    edited(isChecked() ? " " : "S");
    redraw();
}

} // namespace vardel
