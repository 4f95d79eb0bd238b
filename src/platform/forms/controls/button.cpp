#include "platform/forms/controls/button.h"

#include "platform/forms/form.h"
#include "platform/forms/window/pictures.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace vardel {
namespace {

constexpr int leastPicture = 16;
/// What the frame of a button takes from its height around the picture.
constexpr int pictureMargins = 8;

} // namespace

Button::Button(Form& form, const ButtonDefinition& definition)
    : Control(form, *this), m_action(definition.action)
{
    const QString tooltip = QString{definition.tooltip}.remove("\\<");
    setToolTip(tooltip);
    setAccessibleName(tooltip.trimmed());
    // The caption is shown only where there is no picture, as on a machine without the icon theme.
    setText(definition.face.section(u'.', 0, 0));
    setIcon(iconNamed(definition.face));
    setIconSize({22, 22});
    setMinimumWidth(40);
    connect(this, &QToolButton::clicked, [this] { this->form().post([this] { press(); }); });
}

void Button::makeSmall()
{
    setIconSize({16, 16});
    setMinimumWidth(28);
    setFixedHeight(fontMetrics().height() + 9);
    m_wantedHeight = 0;
}

QSize Button::sizeHint() const
{
    const QSize hint = QToolButton::sizeHint();
    return {hint.width(), std::max(hint.height(), m_wantedHeight)};
}

QSize Button::minimumSizeHint() const
{
    // Room for the picture of a small button.
    return {QToolButton::minimumSizeHint().width(),
            std::min(sizeHint().height(), leastPicture + pictureMargins)};
}

bool Button::takeKey(const Keystroke& stroke)
{
    switch (stroke.key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
        press();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        form().moveBy(stroke.key == Qt::Key_Left ? -1 : +1);
        return true;
    default:
        return false;
    }
}

// With no caption to grey out or to frame, the style shows neither "disabled" nor the focus clearly.
void Button::paintEvent(QPaintEvent*)
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const int room = std::max(height() - pictureMargins, leastPicture);
    option.iconSize = option.iconSize.boundedTo({room, room});
    QStylePainter painter{this};
    painter.setOpacity(isEnabled() ? 1 : 0.35);
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen{palette().highlight(), 2});
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
    }
}

void Button::press()
{
    form().buttonPressed();
    form().MB_Local_Run(m_action);
}

} // namespace vardel
