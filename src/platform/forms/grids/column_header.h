#pragma once

#include <QHeaderView>

namespace vardel {

/// A header of a grid, which looks the same in an active window and in an inactive one.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* grid) : QHeaderView(orientation, grid) {}

protected:
    bool viewportEvent(QEvent* event) override;
};

/// The captions over a grid. Dragging their lower edge changes their height.
class ColumnHeader : public GridHeader {
public:
    explicit ColumnHeader(QWidget* grid);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool onLowerEdge(const QMouseEvent& event) const;

    bool m_dragging = false;
};

} // namespace vardel
