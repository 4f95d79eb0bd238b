#pragma once

#include "lib/arrays/growable_array.h"

#include <QStringList>

namespace vardel {

/// The labels and figures of a line chart.
struct ChartData {
    /// For each category, one text for each level of labels.
    std::vector<QStringList> labels;
    /// For each series, its value in each category; nothing where it is missing.
    std::vector<std::vector<std::optional<double>>> series;

    /// Each row holds the labels, then one number for each series, then, with `nullFlags`, a number whose
    /// bit n - 1 marks the value of series n as missing. A cell that was never written is missing too.
    /// 0 label columns stand for 1, and 0 series for as many as the array has room for.
    /// Raises an Error when the array lacks those rows or columns, or a value is not a number.
    static ChartData from(const GrowableArray& rows, int rowCount, int labelColumns, int seriesCount,
                          bool nullFlags);
};

} // namespace vardel
