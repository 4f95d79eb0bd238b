#pragma once

#include "lib/arrays/growable_array.h"

namespace vardel {

/// The growable table whose `assign` reaches 19 columns, and whose `find` takes a text cell that begins
/// with the sought text.
class zelvarray : public GrowableArray {
public:
    explicit zelvarray(int rows = 1, int columns = 1) : GrowableArray(rows, columns) {}

private:
    int assignableColumns() const override { return 19; }
    bool textMatches(const QString& cell, const QString& sought) const override
    {
        return cell.startsWith(sought);
    }
};

} // namespace vardel
