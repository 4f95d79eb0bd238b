#include "platform/forms/controls/text_field.h"

#include "platform/forms/controls/pickers.h"
#include "platform/forms/form.h"
#include "platform/host/messages.h"
#include "platform/values/session_settings.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>

namespace vardel {
namespace {

class MaskValidator : public QValidator {
public:
    explicit MaskValidator(TextField& field) : QValidator(&field), m_field(field) {}

    State validate(QString& text, int& cursor) const override
    {
        // A stored value may not fit the mask, and Qt lets anything be typed over a text that is invalid.
        if (text == m_field.shape().format(m_field.value()))
            return Acceptable;
        const std::optional<QString> accepted = m_field.shape().accept(text);
        if (!accepted)
            return Invalid;
        cursor -= static_cast<int>(text.size() - accepted->size());
        text = *accepted;
        return Acceptable;
    }

private:
    const TextField& m_field;
};

/// A field holds one line, so a pasted tab or line break becomes a blank; what the field could not store is
/// left out before the text is measured against the field's length.
QString pastable(const QString& text, const Mask& mask)
{
    QString line = text;
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& character : line) {
        if (character == u'\t' || character == u'\n' || character == u'\r' ||
            character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = u' ';
    }
    line.removeIf([&mask](QChar character) { return !mask.takes(character); });
    return line;
}

bool belongsToForm(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_F1;
}

} // namespace

TextField::TextField(Form& form, Mask mask) : Field(form, *this), m_mask(mask)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAlignment(mask.alignment());
    setAcceptDrops(false);
    if (mask.type == ValueType::Date)
        setInputMask("00/00/" + QString{mask.width - 6, u'0'});
    else
        setValidator(new MaskValidator{*this});
    if (mask.type == ValueType::Text)
        setMaxLength(mask.width);
    setValue(mask.emptyValue());
    setColours({});

    // Qt also reports keys that the mask refused, and those must leave the stored value untouched.
    connect(this, &QLineEdit::textChanged, [this] {
        if (const std::optional<Value> typed = m_mask.parse(displayText()))
            edited(*typed);
    });
}

void TextField::setOpen(bool open)
{
    setReadOnly(!open);
    setFocusPolicy(open ? Qt::TabFocus : Qt::NoFocus);
    QPalette colours;
    if (!open)
        colours.setColor(QPalette::Base, palette().color(QPalette::Window));
    setColours(colours);
}

void TextField::setColours(QPalette colours)
{
    // Only the control that has the focus looks selected. A field keeps its selection while a box, a dialog
    // or the form above has the focus, as it must for when the focus comes back, but does not show it
    // meanwhile.
    for (const QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
        colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    }
    setPalette(colours);
}

void TextField::setCapacity(int characters)
{
    setFixedWidth(width());
    m_mask.width = characters;
    const QSignalBlocker notAnEdit{this};
    setMaxLength(characters);
}

void TextField::showAsTitle()
{
    QFont large;
    large.setBold(true);
    large.setPixelSize(fontInfo().pixelSize() * 5 / 4);
    setFont(large);
    setFrame(false);
    QPalette colours;
    colours.setColor(QPalette::Base, Qt::transparent);
    setColours(colours);
}

bool TextField::canTakeFocus() const
{
    return !isReadOnly() && Field::canTakeFocus();
}

void TextField::enter()
{
    m_inRefusedFraction = false;
    selectAll();
}

void TextField::leave()
{
    // Qt takes the selection away only when it sees its focus go, and it does not see that when a list or
    // a box held the focus in between: then two fields would look selected.
    deselect();
}

bool TextField::finishEditing()
{
    if (!m_mask.parse(displayText())) {
        messages().warn("Fecha inválida");
        selectAll();
        return false;
    }
    redraw();
    return true;
}

bool TextField::takeKey(const Keystroke& stroke)
{
    if (belongsToForm(stroke.key))
        return false;
    if (QKeyEvent{QEvent::KeyPress, stroke.key, stroke.modifiers}.matches(QKeySequence::Paste)) {
        pasteFrom(QClipboard::Clipboard);
        return true;
    }
    const bool printable = stroke.text.size() == 1 && stroke.text.front().isPrint() &&
                           !stroke.modifiers.testFlag(Qt::ControlModifier);
    if (!printable)
        m_inRefusedFraction = false;
    if (!printable || (!stroke.modifiers.testFlag(Qt::AltModifier) && makeRoomFor(stroke.text.front())))
        passToWidget(stroke);
    return true;
}

/// False for a character that must not reach Qt, which would take away the selected text before it refused
/// it.
bool TextField::makeRoomFor(QChar character)
{
    // A whole number drops the decimals typed for it, or 1500,50 would become 150050.
    if (m_mask.type == ValueType::Number && m_mask.decimals == 0 &&
        character == sessionSettings().decimalSeparator)
        m_inRefusedFraction = true;
    if (m_inRefusedFraction || !m_mask.takes(character))
        return false;

    const bool dateDigit = m_mask.type == ValueType::Date && character.isDigit() && !hasSelectedText();
    const bool atEnd = cursorPosition() == m_mask.width;
    if (m_mask.width == 1 ||
        (dateDigit && (displayText() == m_mask.format(QDate{}) || (atEnd && m_mask == mask::longDate)))) {
        // The character would find no room, so it starts the field afresh.
        selectAll();
    } else if (dateDigit && atEnd) {
        // The year keeps its last two digits, or 2031 would become 20.
        setText(displayText().left(6) + displayText().back());
        setCursorPosition(m_mask.width - 1);
    }
    return true;
}

void TextField::redraw()
{
    const QString shown = m_mask.format(value());
    const QSignalBlocker notAnEdit{this};
    // Also when the text is the same: setting it ends the undo history, which may be another row's.
    const bool same = shown == displayText();
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    setText(shown);
    setCursorPosition(same ? cursor : 0);
    if (holdsFocus() && (selected || !same))
        selectAll();
}

QSize TextField::sizeHint() const
{
    return {m_mask.pixels(fontMetrics()) + 14, QLineEdit::sizeHint().height()};
}

bool TextField::holdsFocus() const
{
    return form().focused() == m_holder;
}

bool TextField::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return takeMouse(*static_cast<QMouseEvent*>(event)) || QLineEdit::event(event);
    case QEvent::FocusOut:
        if (holdsFocus()) {
            // A list, a box or a menu only borrows the focus. For this reason Qt keeps the selection.
            QFocusEvent borrowed{QEvent::FocusOut, Qt::PopupFocusReason};
            return QLineEdit::event(&borrowed);
        }
        return QLineEdit::event(event);
    case QEvent::ContextMenu:
        return !holdsFocus() || m_mask.type != ValueType::Text || QLineEdit::event(event);
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A field looks different in a window that is not active only where it has a selection (setColours).
        // Qt would paint every field of the window again, though one without a selection looks as it did.
        if (hasSelectedText())
            return QLineEdit::event(event);
        for (QObject* child : children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget->isVisible() && !widget->isWindow())
                QCoreApplication::sendEvent(widget, event);
        }
        return true;
    default:
        return QLineEdit::event(event);
    }
}

void TextField::contextMenuEvent(QContextMenuEvent* event)
{
    showMenuAt(event->globalPos());
}

void TextField::showMenuAt(QPoint place)
{
    const std::unique_ptr<QMenu> menu{createStandardContextMenu()};
    // Its own entry would paste the text as it is.
    for (QAction* entry : menu->actions()) {
        if (disconnect(entry, nullptr, this, SLOT(paste())))
            connect(entry, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
    }
    menu->exec(place);
}

void TextField::pasteFrom(QClipboard::Mode source)
{
    if (!isReadOnly())
        insert(pastable(QApplication::clipboard()->text(source), m_mask));
}

bool TextField::takeMouse(const QMouseEvent& event)
{
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    m_inRefusedFraction = m_inRefusedFraction && !pressed;
    if (pressed && event.button() == Qt::RightButton && m_mask.type != ValueType::Text) {
        if (holdsFocus())
            form().post([this] { pickValue(); });
        else
            whenFocused([this] { pickValue(); });
        return true;
    }
    // Qt asks for the menu before the focus has come, so the menu waits for it.
    if (pressed && event.button() == Qt::RightButton && !holdsFocus()) {
        whenFocused([this, place = event.globalPosition().toPoint()] { popUp(place); });
        return true;
    }
    if (pressed && !holdsFocus())
        whenFocused();
    // The middle button pastes what is selected elsewhere on the screen.
    if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::MiddleButton && holdsFocus()) {
        pasteFrom(QClipboard::Selection);
        return true;
    }
    return !holdsFocus();
}

void TextField::popUp(QPoint place)
{
    if (m_mask.type == ValueType::Text)
        showMenuAt(place);
    else
        pickValue();
}

void TextField::pickValue()
{
    const std::optional<Value> picked = m_mask.type == ValueType::Date
                                            ? pickDate(*this, value().date())
                                            : calculate(*this, value().number(), m_mask);
    if (!picked)
        return;
    setValue(*picked);
    edited(*picked);
}

} // namespace vardel
