#pragma once

#include "platform/values/value.h"

#include <optional>
#include <vector>

namespace vardel {

/// A table of values with no behaviour of its own: rows of equal length.
using PlainArray = std::vector<std::vector<Value>>;

/// What `array` and `zelvarray` share: a table of cells that grows by rows when it is written.
///
/// Rows and columns count from 1. A cell that was never written holds false. An operation that is misused
/// raises an Error and leaves the table as it was.
class GrowableArray : public Object {
public:
    /// The rows in use: the highest row written so far, unless the caller sets it.
    int tope = 0;
    /// The rows that are added at a time.
    int step = 10;

    /// The rows allocated, in use or not.
    int rows() const { return static_cast<int>(m_cells.size()); }
    int columns() const { return static_cast<int>(m_cells.front().size()); }

    /// Does not grow. Column 0 stands for column 1, here and in find and sort.
    const Value& get(int row, int column = 1) const;

    // These grow the table to the row that they write, and raise `tope` to it.
    void checkSize(int row);
    void set(int row, int column, Value value);
    /// Adds a number to a number, or joins a text to a text.
    void addTo(int row, int column, const Value& value);
    /// Fills the row from column 1, with false once the values run out.
    void assign(int row, std::vector<Value> values);
    /// Copies a row onto another.
    void cprow(int source, int target);

    /// The first matching row up to `rowLimit` (by default `tope`), or 0.
    /// Meeting a cell of another type is an error.
    int find(const Value& value, int column = 1, std::optional<int> rowLimit = std::nullopt) const;
    /// Reorders the first `rowCount` rows (-1: all) by a column; order 0 ascends and 1 descends.
    /// Equal rows keep their order, and rows beyond `tope` that hold nothing stay at the end.
    void sort(int column = 1, int rowCount = -1, int order = 0);

    /// Takes the cells and the size of `cells`; `tope` stays.
    void copy(PlainArray cells);
    /// Inserts a column of false there, which may also be after the last one.
    void insCol(int column);
    void delCol(int column);

protected:
    /// A size of 0 counts as 1.
    GrowableArray(int rows, int columns);

    /// The row and the column that a failed operation was given.
    struct Place {
        std::optional<int> row;
        std::optional<int> column;
    };

    const PlainArray& cells() const { return m_cells; }

    /// How many columns `assign` reaches.
    virtual int assignableColumns() const = 0;
    virtual bool textMatches(const QString& cell, const QString& sought) const = 0;
    virtual QString errorText(const QString& problem, const Place&) const { return problem; }

private:
    void require(bool condition, const char* problem, const Place& place = {}) const;
    void requireColumn(int column, std::optional<int> row = std::nullopt) const;

    PlainArray m_cells;
};

} // namespace vardel
