#pragma once

#include <QString>

namespace vardel {

enum class Alignment { General, Left, Centre, Right };
enum class Edge { None, Thin, Medium };

/// How a cell of a workbook looks. The font is always Arial.
struct CellStyle {
    int fontSize = 10;
    bool bold = false;
    bool italic = false;
    bool whiteOnBlack = false;
    Alignment alignment = Alignment::General;
    Edge top = Edge::None;
    Edge bottom = Edge::None;
    /// Empty for the general format; a date then shows as day/month/year.
    QString numberFormat;

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

} // namespace vardel
