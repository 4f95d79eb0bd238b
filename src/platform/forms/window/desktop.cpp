#include "platform/forms/window/desktop.h"

#include "platform/forms/window/form_frame.h"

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

void Desktop::centre(FormFrame& form) const
{
    form.fitInto(width());
    // A form that is larger than the desktop is given all of it, and its body shrinks or scrolls.
    QSize wanted = form.sizeHint();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (wanted.height() > height()) {
        // The scroll bar takes its width from the form's, so the labels must fit beside it, or a few pixels
        // too many would make the form scroll sideways too.
        form.fitInto(width() - scrollBar);
        wanted = form.sizeHint();
        wanted.rwidth() += scrollBar;
    }
    if (wanted.width() > width())
        wanted.rheight() += scrollBar;
    wanted = wanted.boundedTo(size());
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
    for (QObject* child : children()) {
        if (auto* form = dynamic_cast<FormFrame*>(child))
            centre(*form);
    }
}

} // namespace vardel
