#pragma once

#include "lib/widgets/chart_data.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QValueAxis>

#include <functional>

class QXYSeries;

namespace vardel {

struct SeriesStyle {
    QString legend;
    QColor colour;
    int width = 2;
    bool markers = false;
    bool line = true;
    /// Dotted lines from each point down to the horizontal axis.
    bool guides = false;
    bool secondaryAxis = false;
};

/// The drawing behind CGraph. Qt's lines know no gaps, so each series is drawn as its markers and one line
/// for each run of values.
class LinePlot : public QChartView {
public:
    explicit LinePlot(QWidget* parent);

    void setData(ChartData data);
    /// Shows what has changed in `styles`.
    void redraw();
    /// 0 the horizontal, 1 the vertical, 2 the secondary vertical.
    QAbstractAxis& axis(int number) const;

    std::vector<SeriesStyle> styles;
    // Both are given the series and the point, counted from 1.
    std::function<void(int, int)> onClick;
    std::function<void(int, int)> onDoubleClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void labelCategories();
    void drawSeries(size_t index);
    void attach(QXYSeries* piece, const SeriesStyle& look, bool inLegend);
    void fitAxis(QValueAxis& scale, bool secondary);
    void drawGuides();
    void reportPointAt(QPoint position, const std::function<void(int, int)>& report);

    ChartData m_data;
    /// For each series, the piece that holds all its points.
    std::vector<QXYSeries*> m_points;
    // The chart owns these.
    QBarCategoryAxis* m_categories = new QBarCategoryAxis;
    QValueAxis* m_primary = new QValueAxis;
    QValueAxis* m_secondary = new QValueAxis;
    QGraphicsPathItem* m_guides = new QGraphicsPathItem{chart()};
};

} // namespace vardel
