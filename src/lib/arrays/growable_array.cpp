#include "lib/arrays/growable_array.h"

#include "platform/values/error.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr auto outOfRange = "El índice está fuera de los límites de la matriz.";
constexpr auto badSize = "Las dimensiones de la matriz no son válidas.";
constexpr auto typeMismatch = "El tipo del dato no coincide con el de la celda.";

/// A stray index must give an error, not exhaust the machine's memory.
bool isPossibleSize(qint64 rows, qint64 columns)
{
    constexpr qint64 mostCells = 20'000'000;
    return rows >= 1 && columns >= 1 && rows * columns <= mostCells;
}

int orFirst(int index)
{
    return index == 0 ? 1 : index;
}

std::vector<Value> unwrittenRow(int columns)
{
    std::vector<Value> row(columns, false);
    return row;
}

} // namespace

GrowableArray::GrowableArray(int rows, int columns)
{
    if (!isPossibleSize(orFirst(rows), orFirst(columns)))
        throw Error(badSize);
    m_cells.assign(orFirst(rows), unwrittenRow(orFirst(columns)));
}

void GrowableArray::require(bool condition, const char* problem, const Place& place) const
{
    if (!condition)
        throw Error(errorText(problem, place));
}

void GrowableArray::requireColumn(int column, std::optional<int> row) const
{
    require(column >= 1 && column <= columns(), outOfRange, {row, column});
}

const Value& GrowableArray::get(int row, int column) const
{
    column = orFirst(column);
    require(row >= 1 && row <= rows(), outOfRange, {row, column});
    requireColumn(column, row);
    return m_cells[row - 1][column - 1];
}

void GrowableArray::checkSize(int row)
{
    if (row > rows()) {
        const qint64 stride = std::max(step, 1);
        const qint64 grown = rows() + (row - rows() + stride - 1) / stride * stride;
        require(isPossibleSize(grown, columns()), badSize, {row});
        m_cells.resize(grown, unwrittenRow(columns()));
    }
    tope = std::max(tope, row);
}

void GrowableArray::set(int row, int column, Value value)
{
    require(row >= 1, outOfRange, {row, column});
    requireColumn(column, row);
    checkSize(row);
    m_cells[row - 1][column - 1] = std::move(value);
}

void GrowableArray::addTo(int row, int column, const Value& value)
{
    requireColumn(column, row);
    // A row that is yet to be allocated holds false, to which nothing can be added.
    const Value cell = row > rows() ? Value{false} : get(row, column);
    const bool numbers = value.type() == ValueType::Number;
    require(cell.type() == value.type() && (numbers || value.type() == ValueType::Text), typeMismatch,
            {row, column});
    set(row, column, numbers ? Value{cell.number() + value.number()} : Value{cell.text() + value.text()});
}

void GrowableArray::assign(int row, std::vector<Value> values)
{
    require(row >= 1, outOfRange, {row});
    checkSize(row);
    values.resize(std::min(columns(), assignableColumns()), false);
    std::move(values.begin(), values.end(), m_cells[row - 1].begin());
}

void GrowableArray::cprow(int source, int target)
{
    require(source >= 1 && source <= std::max(rows(), target), outOfRange, {source});
    require(target >= 1, outOfRange, {target});
    checkSize(target);
    m_cells[target - 1] = m_cells[source - 1];
}

int GrowableArray::find(const Value& value, int column, std::optional<int> rowLimit) const
{
    column = orFirst(column);
    requireColumn(column);
    for (int row = 1; row <= rowLimit.value_or(tope); ++row) {
        const Value& cell = get(row, column);
        require(cell.type() == value.type() || cell.isNull(), typeMismatch, {row, column});
        if (cell.type() == ValueType::Text ? textMatches(cell.text(), value.text()) : cell == value)
            return row;
    }
    return 0;
}

void GrowableArray::sort(int column, int rowCount, int order)
{
    if (rowCount == 0)
        return;
    column = orFirst(column);
    requireColumn(column);
    const int count = rowCount == -1 ? rows() : rowCount;
    require(count >= 1 && count <= rows(), outOfRange, {rowCount, column});

    const auto holdsValues = [unwritten = unwrittenRow(columns())](const auto& row) {
        return row != unwritten;
    };
    const auto first = m_cells.begin();
    const auto last = std::stable_partition(first + std::clamp(tope, 0, count), first + count, holdsValues);
    std::stable_sort(first, last, [=](const auto& left, const auto& right) {
        const auto ordering = compareValues(left[column - 1], right[column - 1]);
        return order == 0 ? std::is_lt(ordering) : std::is_gt(ordering);
    });
}

void GrowableArray::copy(PlainArray cells)
{
    const auto fits = [&](const auto& row) { return !row.empty() && row.size() == cells.front().size(); };
    require(!cells.empty() && std::all_of(cells.begin(), cells.end(), fits), badSize);
    m_cells = std::move(cells);
}

void GrowableArray::insCol(int column)
{
    require(column >= 1 && column <= columns() + 1, outOfRange, {.column = column});
    for (auto& row : m_cells)
        row.insert(row.begin() + (column - 1), 1, false);
}

void GrowableArray::delCol(int column)
{
    requireColumn(column);
    require(columns() > 1, badSize, {.column = column});
    for (auto& row : m_cells)
        row.erase(row.begin() + (column - 1));
}

} // namespace vardel
