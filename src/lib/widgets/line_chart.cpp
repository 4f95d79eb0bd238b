#include "lib/widgets/line_chart.h"

#include "lib/widgets/line_plot.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QVBoxLayout>

namespace vardel {

CGraph::CGraph(QWidget* parent) : QWidget(parent), m_plot(new LinePlot{this})
{
    auto* layout = new QVBoxLayout{this};
    layout->setContentsMargins({});
    layout->addWidget(m_plot);
    m_plot->onClick = std::bind_front(&CGraph::PointSelected, this);
    m_plot->onDoubleClick = std::bind_front(&CGraph::PointActivated, this);
}

void CGraph::setChartData(const GrowableArray& rows, int rowCount, int labelColumns, int seriesCount,
                          bool nullFlags)
{
    m_plot->setData(ChartData::from(rows, rowCount, labelColumns, seriesCount, nullFlags));
}

void CGraph::setSeriesAttributes(int seriesNumber, const QString& legend, bool markers, bool line, int colour,
                                 int width, bool secondaryAxis)
{
    if (seriesNumber < 1 || seriesNumber > std::ssize(m_plot->styles))
        throw Error(QString("El gráfico no tiene la serie %1.").arg(seriesNumber));
    SeriesStyle& look = m_plot->styles[seriesNumber - 1];
    look.legend = legend;
    look.markers = markers;
    look.line = line;
    look.guides = true;
    look.secondaryAxis = look.secondaryAxis || secondaryAxis;
    if (colour != 0)
        look.colour = QColor{colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff};
    if (width > 0)
        look.width = width;
    m_plot->redraw();
}

void CGraph::setAxisTitle(int axis, const QString& title)
{
    constexpr int depthAxis = 3;
    if (axis < 0 || axis > depthAxis)
        throw Error(QString("El gráfico no tiene el eje %1.").arg(axis));
    if (axis == depthAxis)
        return;
    m_plot->axis(axis).setTitleText(title.toHtmlEscaped());
    m_plot->axis(axis).setTitleVisible(!isBlank(title));
}

void CGraph::setLegendVisible(bool visible)
{
    m_plot->chart()->legend()->setVisible(visible);
}

void CGraph::setTitle(const QString& text)
{
    m_plot->chart()->setTitle(text.toHtmlEscaped());
}

void CGraph::PointSelected(int seriesNumber, int dataPoint)
{
    series = seriesNumber;
    point = dataPoint;
    pointSelectedEvent();
}

void CGraph::PointActivated(int seriesNumber, int dataPoint)
{
    series = seriesNumber;
    point = dataPoint;
    pointActivatedEvent();
}

} // namespace vardel
