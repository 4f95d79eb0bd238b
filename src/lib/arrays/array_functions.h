#pragma once

#include "lib/arrays/array.h"

// The operations of `array` as plain functions.

namespace vardel {

inline array xarray(int rows, int columns)
{
    return array{rows, columns};
}

inline void xassign(array& table, int row, std::vector<Value> values)
{
    table.assign(row, std::move(values));
}

inline int xfind(const array& table, const Value& value, int column = 1,
                 std::optional<int> rowLimit = std::nullopt)
{
    return table.find(value, column, rowLimit);
}

inline void xset(array& table, int row, int column, Value value)
{
    table.set(row, column, std::move(value));
}

inline void xaddto(array& table, int row, int column, const Value& value)
{
    table.addto(row, column, value);
}

inline Value xget(const array& table, int row, int column = 1)
{
    return table.get(row, column);
}

inline void xsort(array& table, int column = 1, int rowCount = -1, int order = 0)
{
    table.sort(column, rowCount, order);
}

/// Sets the rows in use.
inline void xatope(array& table, int rowCount)
{
    table.tope = rowCount;
}

inline void xcopy(array& table, PlainArray cells)
{
    table.copy(std::move(cells));
}

inline void xcprow(array& table, int source, int target)
{
    table.cprow(source, target);
}

inline void xinscol(array& table, int column)
{
    table.inscol(column);
}

inline void xdelcol(array& table, int column)
{
    table.delcol(column);
}

inline array xclone(const array& table)
{
    return table.clone();
}

} // namespace vardel
