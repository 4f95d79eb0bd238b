#include "lib/widgets/line_plot.h"

#include "platform/values/session_settings.h"

#include <QGraphicsLayout>
#include <QGraphicsPathItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <array>
#include <cmath>

namespace vardel {
namespace {

constexpr std::array<QRgb, 6> seriesColours{0x1f6fb5, 0xd9541e, 0x2e8b57, 0x8a4fb0, 0xb8860b, 0x555555};
constexpr double clickDistance = 8;
constexpr int widthBesideThePlot = 160;

QPen dottedPen()
{
    return {QColor{192, 192, 192}, 1, Qt::DotLine};
}

} // namespace

LinePlot::LinePlot(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setBackgroundRoundness(0);
    chart()->setLocalizeNumbers(true);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->hide();
    chart()->addAxis(m_categories, Qt::AlignBottom);
    chart()->addAxis(m_primary, Qt::AlignLeft);
    chart()->addAxis(m_secondary, Qt::AlignRight);

    m_categories->setGridLineVisible(false);
    m_categories->setTruncateLabels(false);
    m_primary->setGridLinePen(dottedPen());
    m_secondary->setGridLineVisible(false);
    m_secondary->setLineVisible(false);
    m_guides->setPen(dottedPen());
    m_guides->setZValue(1); // Over the background, under the lines.
    // Queued, because the series learn of the new area after this signal.
    connect(
        chart(), &QChart::plotAreaChanged, this, [this] { drawGuides(); }, Qt::QueuedConnection);
    redraw();
}

QAbstractAxis& LinePlot::axis(int number) const
{
    return *std::array<QAbstractAxis*, 3>{m_categories, m_primary, m_secondary}.at(number);
}

void LinePlot::setData(ChartData data)
{
    m_data = std::move(data);
    for (size_t index = styles.size(); index < m_data.series.size(); ++index)
        styles.push_back({QString("Serie %1").arg(index + 1), seriesColours[index % seriesColours.size()]});
    styles.resize(m_data.series.size());
    redraw();
}

void LinePlot::redraw()
{
    m_points.clear();
    chart()->removeAllSeries();

    for (size_t index = 0; index < styles.size(); ++index)
        drawSeries(index);
    labelCategories();
    chart()->setLocale(sessionSettings() == decimalComma ? QLocale{QLocale::Spanish}
                                                         : QLocale{QLocale::English});
    fitAxis(*m_primary, false);
    fitAxis(*m_secondary, true);
    drawGuides();
}

void LinePlot::labelCategories()
{
    // Where the labels would overlap, only every so many is shown.
    const QFontMetrics metrics{m_categories->labelsFont()};
    int widest = 0;
    for (const QStringList& levels : m_data.labels)
        widest = std::max(widest, metrics.size(0, levels.join(u'\n')).width());
    const qsizetype needed = std::ssize(m_data.labels) * (widest + metrics.height());
    const qsizetype every = needed / std::max(width() - widthBesideThePlot, 1) + 1;

    QStringList categories;
    for (const QStringList& levels : m_data.labels) {
        const QString label = categories.size() % every == 0 ? levels.join(u'\n') : QString{};
        // The axis drops a label that repeats, so each gets a mark of its own that does not show.
        categories << QString("<center id=c%1>").arg(categories.size()) +
                          label.toHtmlEscaped().replace(u'\n', "<br>") + "</center>";
    }
    m_categories->setCategories(categories);
}

void LinePlot::drawSeries(size_t index)
{
    const SeriesStyle& look = styles[index];
    QList<QPointF> points;
    QList<QList<QPointF>> runs{{}};
    double category = 0;
    for (const std::optional<double>& value : m_data.series[index]) {
        if (value) {
            points << QPointF{category, *value};
            runs.last() << points.last();
        } else {
            runs.emplaceBack();
        }
        ++category;
    }

    for (const QList<QPointF>& run : runs) {
        if (!look.line || run.size() < 2)
            continue;
        auto* line = new QLineSeries;
        line->replace(run);
        line->setPen(
            {look.colour, static_cast<double>(look.width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
        attach(line, look, false);
    }

    // Hidden markers are transparent ones, since the legend and the clicks still need the series.
    auto* markers = new QScatterSeries;
    markers->replace(points);
    markers->setMarkerSize(look.width + 6);
    markers->setPen(Qt::NoPen);
    markers->setBrush(look.colour);
    attach(markers, look, true);
    markers->setOpacity(look.markers || points.size() == 1 ? 1 : 0);
    m_points.push_back(markers);
}

void LinePlot::attach(QXYSeries* piece, const SeriesStyle& look, bool inLegend)
{
    piece->setName(look.legend.toHtmlEscaped());
    chart()->addSeries(piece);
    piece->attachAxis(m_categories);
    piece->attachAxis(look.secondaryAxis ? m_secondary : m_primary);
    chart()->legend()->markers(piece).constFirst()->setVisible(inLegend);
}

void LinePlot::fitAxis(QValueAxis& scale, bool secondary)
{
    bool used = false;
    double lowest = 0;
    double highest = 0;
    for (size_t index = 0; index < styles.size(); ++index) {
        if (styles[index].secondaryAxis != secondary)
            continue;
        used = true;
        for (const QPointF& point : m_points[index]->points()) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    }
    // Some room at the ends, or the outermost markers would be cut in half.
    constexpr double room = 1.03;
    scale.setTickCount(6);
    scale.setRange(lowest * room, lowest == highest ? 1 : highest * room);
    scale.applyNiceNumbers();
    const double step = (scale.max() - scale.min()) / (scale.tickCount() - 1);
    const int decimals = step < 1 ? qCeil(-std::log10(step * 1.001)) : 0;
    scale.setLabelFormat("%." + QString::number(decimals) + u'f');
    scale.setVisible(used || !secondary);
}

void LinePlot::drawGuides()
{
    QPainterPath guides;
    for (size_t index = 0; index < m_points.size(); ++index) {
        if (!styles[index].guides)
            continue;
        for (const QPointF& point : m_points[index]->points()) {
            const QPointF place = chart()->mapToPosition(point, m_points[index]);
            guides.moveTo(place.x(), chart()->plotArea().bottom());
            guides.lineTo(place);
        }
    }
    m_guides->setPath(guides);
}

void LinePlot::reportPointAt(QPoint position, const std::function<void(int, int)>& report)
{
    const QPointF mouse = chart()->mapFromScene(mapToScene(position));
    double nearest = clickDistance;
    std::optional<std::pair<int, int>> found;
    for (size_t index = 0; index < m_points.size(); ++index) {
        for (const QPointF& point : m_points[index]->points()) {
            const double distance = QLineF{mouse, chart()->mapToPosition(point, m_points[index])}.length();
            if (distance <= nearest) {
                nearest = distance;
                found = {static_cast<int>(index) + 1, qRound(point.x()) + 1};
            }
        }
    }
    if (found)
        report(found->first, found->second);
}

void LinePlot::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    labelCategories();
}

void LinePlot::mousePressEvent(QMouseEvent* event)
{
    reportPointAt(event->pos(), onClick);
}

void LinePlot::mouseDoubleClickEvent(QMouseEvent* event)
{
    reportPointAt(event->pos(), onDoubleClick);
}

} // namespace vardel
