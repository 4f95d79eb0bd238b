#include "lib/widgets/chart_data.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <limits>

namespace vardel {
namespace {

bool flagged(long long flags, int bit)
{
    return bit < std::numeric_limits<long long>::digits && ((flags >> bit) & 1) != 0;
}

std::optional<double> figure(const Value& cell)
{
    if (cell.type() != ValueType::Number && cell.isEmpty())
        return std::nullopt;
    return cell.number().toDouble();
}

} // namespace

ChartData ChartData::from(const GrowableArray& rows, int rowCount, int labelColumns, int seriesCount,
                          bool nullFlags)
{
    if (labelColumns == 0)
        labelColumns = 1;
    const int room = rows.columns() - std::max(labelColumns, 0) - (nullFlags ? 1 : 0);
    if (seriesCount == 0)
        seriesCount = room;
    if (rowCount < 0 || rowCount > rows.rows() || labelColumns < 0 || seriesCount < 0 || seriesCount > room)
        throw Error("Los datos del gráfico no tienen las filas o las columnas indicadas.");

    ChartData data;
    data.series.resize(seriesCount);
    for (int row = 1; row <= rowCount; ++row) {
        QStringList& labels = data.labels.emplace_back();
        for (int column = 1; column <= labelColumns; ++column) {
            const Value& label = rows.get(row, column);
            labels << (label == Value{false} ? QString{} : trimRight(label.toString()));
        }
        const Value flagCell = nullFlags ? rows.get(row, labelColumns + seriesCount + 1) : Value{};
        const long long flags = flagCell.isEmpty() ? 0 : flagCell.number().toInteger();
        for (int series = 0; series < seriesCount; ++series) {
            data.series[series].push_back(
                flagged(flags, series) ? std::nullopt : figure(rows.get(row, labelColumns + series + 1)));
        }
    }
    return data;
}

} // namespace vardel
