#pragma once

#include "platform/forms/controls/control.h"

#include <QComboBox>

#include <vector>

namespace vardel {

struct Choice {
    QString value;
    QString description;
};

/// A drop-down list of descriptions over a code. It starts on the first, and shows none for a value
/// that is not in the list.
class ChoiceField : public QComboBox, public Field {
public:
    ChoiceField(Form& form, const std::vector<Choice>& choices);

    bool takeKey(const Keystroke& stroke) override;
    void redraw() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace vardel
