#pragma once

#include <QHeaderView>

namespace vardel {

/// The captions over a grid. Dragging their lower edge changes their height.
class ColumnHeader : public QHeaderView {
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
