/*
 * Writes cell addresses as spreadsheet programs do.
 */
#include "platform/office/workbook/cell_range.h"

namespace vardel {

QString CellAddress::toString(bool fixed) const
{
    constexpr int letterCount = 26;
    QString letters;
    // No digit stands for zero: 26 is Z, and 28 gives B, then A, so AB.
    for (int rest = column; rest > 0; rest = (rest - 1) / letterCount)
        letters.prepend(QChar{u'A' + (rest - 1) % letterCount});
    const QString mark = fixed ? "$" : "";
    return mark + letters + mark + QString::number(row);
}

} // namespace vardel
