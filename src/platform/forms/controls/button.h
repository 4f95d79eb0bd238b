#pragma once

#include "platform/forms/controls/control.h"

#include <QToolButton>

namespace vardel {

struct ButtonDefinition {
    QString name;
    /// The name of a picture file or, when it has no extension, a caption.
    QString face;
    QString tooltip;
    QString action;
};

/// A button that runs one of the form's actions. A click leaves the focus where it is.
class Button : public QToolButton, public Control {
public:
    Button(Form& form, const ButtonDefinition& definition);

    /// The low button of a banner or beside a field.
    void makeSmall();
    void skipInTabOrder() { m_tabStop = false; }

    bool canTakeFocus() const override { return m_tabStop && Control::canTakeFocus(); }
    bool takeKey(const Keystroke& stroke) override;

    QSize sizeHint() const override;
    /// Where its layout lets it, a button that the desktop is too short for gives up a little of its height,
    /// and its picture shrinks with it.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void press();

    QString m_action;
    bool m_tabStop = true;
    int m_wantedHeight = 34;
};

} // namespace vardel
