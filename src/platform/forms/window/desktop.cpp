#include "platform/forms/window/desktop.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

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
    // A form that is larger than the desktop is given all of it, and its body shrinks or scrolls.
    QSize wanted = form.sizeHint();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > height())
        wanted.rwidth() += scrollBar;
    if (wanted.width() > width())
        wanted.rheight() += scrollBar;
    wanted = wanted.boundedTo(size());
    if (form.hasHeightForWidth())
        wanted.setHeight(std::min(std::max(wanted.height(), form.heightForWidth(wanted.width())), height()));
    form.resize(wanted);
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
