#pragma once

#include "lib/arrays/growable_array.h"

namespace vardel {

/// The growable table in which the library hands out its results. Its `assign` reaches 18 columns, its
/// `find` compares whole texts (trailing blanks aside), and its errors carry a report of the table.
class array : public GrowableArray {
public:
    explicit array(int rows = 1, int columns = 1) : GrowableArray(rows, columns) {}

    /// Every allocated row.
    using GrowableArray::cells;

    // This class spells these four in lower case.
    void checksize(int row) { checkSize(row); }
    void addto(int row, int column, const Value& value) { addTo(row, column, value); }
    void inscol(int column) { insCol(column); }
    void delcol(int column) { delCol(column); }

    /// A new array with the same cells and no rows in use.
    array clone() const;
    /// The first ten rows, one a line: "01: a; 5; ".
    QString dump() const;

private:
    int assignableColumns() const override { return 18; }
    bool textMatches(const QString& cell, const QString& sought) const override;
    QString errorText(const QString& problem, const Place& place) const override;
};

} // namespace vardel
