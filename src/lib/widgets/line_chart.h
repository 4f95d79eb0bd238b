#pragma once

#include "lib/widgets/chart_data.h"

#include <QWidget>

namespace vardel {

class LinePlot;

/// A line chart for a form. Series and points count from 1; one that does not exist raises an Error.
class CGraph : public QWidget {
public:
    explicit CGraph(QWidget* parent = nullptr);

    /// Loads rows laid out as ChartData::from describes. The series that remain keep their style.
    void setChartData(const GrowableArray& rows, int rowCount, int labelColumns = 1, int seriesCount = 0,
                      bool nullFlags = false);
    /// `colour` is red + 256 * green + 65536 * blue, and `width` is in pixels. A colour or width of 0 and
    /// a `secondaryAxis` of false leave what the series had. A series of one point always shows its marker.
    void setSeriesAttributes(int seriesNumber, const QString& legend, bool markers, bool line, int colour = 0,
                             int width = 0, bool secondaryAxis = false);
    /// Axis 0 is the horizontal, 1 the vertical, 2 the secondary vertical, and 3 the depth, which a flat
    /// chart does not show. An empty title hides it.
    void setAxisTitle(int axis, const QString& title);
    void setLegendVisible(bool visible);
    void setTitle(const QString& text);

    /// A click on a point.
    void PointSelected(int seriesNumber, int dataPoint);
    /// A double click on a point.
    void PointActivated(int seriesNumber, int dataPoint);

    // Those of the point last selected or activated.
    int series = 0;
    int point = 0;

protected:
    virtual void pointSelectedEvent() {}
    virtual void pointActivatedEvent() {}

private:
    LinePlot* m_plot;
};

} // namespace vardel
