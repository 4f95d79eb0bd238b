#include "platform/forms/grids/column_header.h"

#include <QMouseEvent>

#include <algorithm>

namespace vardel {

ColumnHeader::ColumnHeader(QWidget* grid) : QHeaderView(Qt::Horizontal, grid)
{
    setStretchLastSection(true);
}

bool ColumnHeader::onLowerEdge(const QMouseEvent& event) const
{
    return event.pos().y() >= height() - 3;
}

void ColumnHeader::mousePressEvent(QMouseEvent* event)
{
    m_dragging = event->button() == Qt::LeftButton && onLowerEdge(*event);
    if (!m_dragging)
        QHeaderView::mousePressEvent(event);
}

void ColumnHeader::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const int lowest = sizeHint().height();
        setFixedHeight(std::clamp(event->pos().y(), lowest, 4 * lowest));
        Q_EMIT geometriesChanged();
    } else if (event->buttons() == Qt::NoButton && onLowerEdge(*event)) {
        setCursor(Qt::SplitVCursor);
    } else {
        if (cursor().shape() == Qt::SplitVCursor)
            unsetCursor();
        QHeaderView::mouseMoveEvent(event);
    }
}

void ColumnHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (!std::exchange(m_dragging, false))
        QHeaderView::mouseReleaseEvent(event);
}

} // namespace vardel
