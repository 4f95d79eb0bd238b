#include "lib/widgets/line_chart.h"

#include "keyboard.h"
#include "lib/arrays/zelvarray.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QXYSeries>

namespace vardel::test {
namespace {

class WatchedGraph : public CGraph {
public:
    QStringList events;

protected:
    void pointSelectedEvent() override { events << QString("selected %1 %2").arg(series).arg(point); }
    void pointActivatedEvent() override { events << QString("activated %1 %2").arg(series).arg(point); }
};

class LineChart : public testing::Test {
protected:
    LineChart()
    {
        rows.assign(1, {"Ene", 10, 400, 1, 0});
        rows.assign(2, {"Feb", 30, 500, 2, 0});
        rows.assign(3, {"Ene", 99, 700, 3, 5});
        rows.assign(4, {"Abr", 20, 100, 4});
        rows.assign(5, {"May", 40, 200, 5, 0});
        graph.resize(600, 400);
        showActive(graph);
    }

    QList<QXYSeries*> drawn(const QString& name, QAbstractSeries::SeriesType type) const
    {
        QList<QXYSeries*> pieces;
        for (QAbstractSeries* piece : view.chart()->series()) {
            if (piece->name() == name && piece->type() == type)
                pieces << static_cast<QXYSeries*>(piece);
        }
        return pieces;
    }

    QPoint placeOf(const QString& name, int point) const
    {
        QXYSeries* markers = drawn(name, QAbstractSeries::SeriesTypeScatter).value(0);
        return view.chart()->mapToPosition(markers->at(point), markers).toPoint();
    }

    QColor colourAt(QPoint place) const { return view.grab().toImage().pixelColor(place); }

    zelvarray rows{1, 5};
    WatchedGraph graph;
    QChartView& view = *graph.findChild<QChartView*>();
};

TEST_F(LineChart, ReadsLabelsSeriesAndNullFlags)
{
    EXPECT_EQ(ChartData::from(rows, 5, 0, 0, false).series.size(), 4);
    EXPECT_EQ(ChartData::from(rows, 5, 2, 1, false).labels[1], (QStringList{"Feb", "30"}));

    const ChartData data = ChartData::from(rows, 5, 1, 0, true);
    ASSERT_EQ(data.series.size(), 3);
    EXPECT_EQ(data.series[0][2], std::nullopt);
    EXPECT_EQ(data.series[1][2], 700);
    EXPECT_EQ(data.series[2][2], std::nullopt);

    EXPECT_THROW(graph.setChartData(rows, 5, 1, 4, true), Error);
    EXPECT_THROW(graph.setChartData(rows, 500), Error);
    EXPECT_THROW(graph.setSeriesAttributes(1, "", true, true), Error);
}

TEST_F(LineChart, BreaksALineAtAMissingValueAndKeepsRepeatedLabels)
{
    graph.setChartData(rows, 5, 1, 0, true);
    graph.setSeriesAttributes(1, "Ventas", false, true, 255 * 256, 5);

    const auto lines = drawn("Ventas", QAbstractSeries::SeriesTypeLine);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1]->points(), (QList<QPointF>{{3, 20}, {4, 40}}));
    EXPECT_EQ(lines[1]->pen().color(), QColor(0, 255, 0));
    EXPECT_EQ(lines[1]->pen().width(), 5);
    EXPECT_EQ(static_cast<QBarCategoryAxis*>(view.chart()->axes(Qt::Horizontal).value(0))->count(), 5);
}

TEST_F(LineChart, ALonePointShowsItsMarkerEvenWhenMarkersAreOff)
{
    graph.setChartData(rows, 2, 1, 1);
    graph.setSeriesAttributes(1, "Ventas", false, false, 255);
    QApplication::processEvents();
    EXPECT_NE(colourAt(placeOf("Ventas", 0)), Qt::red);

    graph.setChartData(rows, 1, 1, 1);
    QApplication::processEvents();
    EXPECT_EQ(colourAt(placeOf("Ventas", 0)), Qt::red);
}

TEST_F(LineChart, ClicksNameTheSeriesAndThePointOnEitherAxis)
{
    graph.setChartData(rows, 5, 1, 0, true);
    graph.setSeriesAttributes(1, "Ventas", true, true, 0, 0, true);
    graph.setSeriesAttributes(1, "Ventas", true, true);
    QApplication::processEvents();
    EXPECT_LT(placeOf("Ventas", 3).y(), placeOf("Serie 2", 4).y()) << "40 on its own axis is above 200";

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, placeOf("Ventas", 2) + QPoint{2, 2});
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {2, 2});
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, placeOf("Serie 2", 2));
    EXPECT_EQ(graph.events, (QStringList{"selected 1 4", "activated 2 3"}));
}

} // namespace
} // namespace vardel::test
