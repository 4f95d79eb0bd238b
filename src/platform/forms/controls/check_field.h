#pragma once

#include "platform/forms/controls/control.h"

#include <QCheckBox>

namespace vardel {

/// A check box over a flag that is "S" when set and blank when not.
class CheckField : public QCheckBox, public Field {
public:
    CheckField(Form& form, const QString& caption);

    bool takeKey(const Keystroke& stroke) override;
    void redraw() override;

protected:
    void nextCheckState() override;

private:
    void flip();
};

} // namespace vardel
