#include "platform/forms/window/desktop.h"

#include <QPainter>

namespace vardel {

Desktop::Desktop(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Desktop::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void Desktop::centre(QWidget& form) const
{
    form.adjustSize();
    form.move(std::max(0, (width() - form.width()) / 2), std::max(0, (height() - form.height()) / 2));
}

void Desktop::paintEvent(QPaintEvent*)
{
    QPainter painter{this};
    painter.fillRect(rect(), QColor{0x8c, 0x9b, 0xab});
    if (!m_picture.isNull())
        painter.drawTiledPixmap(rect(), m_picture);
}

void Desktop::resizeEvent(QResizeEvent*)
{
    for (QWidget* form : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        centre(*form);
}

} // namespace vardel
