#pragma once

#include <QString>

namespace vardel {

/// Rows and columns count from 1.
struct CellAddress {
    int row = 1;
    int column = 1;

    /// "B7", or "$B$7" when `fixed`.
    QString toString(bool fixed = false) const;

    friend bool operator==(const CellAddress&, const CellAddress&) = default;
};

/// Both corners belong to the range.
struct CellRange {
    CellAddress first;
    CellAddress last;

    QString toString(bool fixed = false) const { return first.toString(fixed) + u':' + last.toString(fixed); }
};

} // namespace vardel
