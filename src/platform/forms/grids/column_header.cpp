#include "platform/forms/grids/column_header.h"

#include <QMouseEvent>

#include <algorithm>

namespace vardel {

ColumnHeader::ColumnHeader(QWidget* grid) : QHeaderView(Qt::Horizontal, grid)
{
    setStretchLastSection(true);
}

bool ColumnHeader::Measure::operator==(const Measure& other) const
{
    return caption == other.caption && font == other.font && sizeHint == other.sizeHint &&
           picture == other.picture && headerFont == other.headerFont && dotsPerInch == other.dotsPerInch &&
           style == other.style && sortIndicator == other.sortIndicator;
}

QSize ColumnHeader::sectionSizeFromContents(int logicalIndex) const
{
    // Qt measures every caption again whenever a section is resized or the header is shown, though only
    // these go into the measure (a font in points measures differently on a screen of other dots); the grid
    // resizes its sections at every change of its own size.
    Measure wanted{.caption = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole),
                   .font = model()->headerData(logicalIndex, orientation(), Qt::FontRole),
                   .sizeHint = model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole),
                   .picture = model()->headerData(logicalIndex, orientation(), Qt::DecorationRole),
                   .headerFont = font(),
                   .dotsPerInch = logicalDpiY(),
                   .style = style(),
                   .sortIndicator = isSortIndicatorShown()};
    if (std::ssize(m_measures) <= logicalIndex)
        m_measures.resize(logicalIndex + 1);
    Measure& known = m_measures[logicalIndex];
    if (!known.style || !(known == wanted)) {
        wanted.size = QHeaderView::sectionSizeFromContents(logicalIndex);
        known = std::move(wanted);
    }
    return known.size;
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
