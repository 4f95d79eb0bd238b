#include "lib/arrays/array.h"

#include "platform/values/text.h"

namespace vardel {

array array::clone() const
{
    array twin;
    twin.copy(cells());
    return twin;
}

QString array::dump() const
{
    constexpr int mostRows = 10;
    QString listing;
    for (int row = 1; row <= std::min(rows(), mostRows); ++row) {
        listing += QString::asprintf("%02d: ", row);
        for (const Value& cell : cells()[row - 1])
            listing += (cell.type() == ValueType::Object ? "object" : cell.toString()) + "; ";
        listing += u'\n';
    }
    return listing;
}

bool array::textMatches(const QString& cell, const QString& sought) const
{
    return trimRight(cell) == trimRight(sought);
}

QString array::errorText(const QString& problem, const Place& place) const
{
    QString text =
        problem + QString("\n\nArray dimensions: %1 x %2\nArray parameters:").arg(rows()).arg(columns());
    if (place.row)
        text += QString(" fila = %1").arg(*place.row);
    if (place.column)
        text += QString(" columna = %1").arg(*place.column);
    return text + "\n\nArray dump:\n" + dump();
}

} // namespace vardel
