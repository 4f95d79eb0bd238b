#pragma once

#include "platform/forms/controls/control.h"
#include "platform/forms/controls/mask.h"

#include <QClipboard>
#include <QLineEdit>

namespace vardel {

/// A text box for a text, a number or a date. A right click opens the calculator or the calendar.
class TextField : public QLineEdit, public Field {
public:
    TextField(Form& form, Mask mask);

    void setOpen(bool open) override;
    const Mask& shape() const { return m_mask; }
    /// Lets a text field hold that many characters, without growing on the screen.
    void setCapacity(int characters);
    /// Shows the value in large bold letters straight on the banner.
    void showAsTitle();
    /// Makes this the editor of a cell of `grid`: it has the focus whenever the grid does.
    void serveAsEditorOf(Control& grid) { m_holder = &grid; }

    bool canTakeFocus() const override;
    void enter() override;
    void leave() override;
    bool finishEditing() override;
    bool takeKey(const Keystroke& stroke) override;
    void redraw() override;
    /// What a right click opens: the calendar on a date, the calculator on a number, and the menu of
    /// copying and pasting, at `place`, on a text.
    void popUp(QPoint place);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool holdsFocus() const;
    void setColours(QPalette colours);
    void pasteFrom(QClipboard::Mode source);
    /// The menu of cutting, copying and pasting.
    void showMenuAt(QPoint place);
    bool makeRoomFor(QChar character);
    bool takeMouse(const QMouseEvent& event);
    void pickValue();

    Mask m_mask;
    const Control* m_holder = this;
    bool m_inRefusedFraction = false;
};

} // namespace vardel
