#pragma once

#include <QFont>
#include <QHeaderView>

#include <vector>

namespace vardel {

/// The captions over a grid. Dragging their lower edge changes their height.
class ColumnHeader : public QHeaderView {
public:
    explicit ColumnHeader(QWidget* grid);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// A section's size from its contents, with all that it was measured from.
    struct Measure {
        QVariant caption;
        QVariant font;
        QVariant sizeHint;
        QVariant picture;
        QFont headerFont;
        int dotsPerInch = 0;
        const QStyle* style = nullptr;
        bool sortIndicator = false;
        QSize size;

        bool operator==(const Measure& other) const;
    };

    bool onLowerEdge(const QMouseEvent& event) const;

    bool m_dragging = false;
    mutable std::vector<Measure> m_measures;
};

} // namespace vardel
