#pragma once

#include <QDate>

namespace vardel {

/// The time from `start` to `end` in whole years, whole months and the days since the last whole month's
/// anniversary. Leaves the three as they were when the start lies after the end or a date is empty.
void xaammdd(QDate start, QDate end, int& years, int& months, int& days);

// One part of that difference each; 0 where xaammdd gives none.
int xdifanios(QDate start, QDate end);
/// 0 to 11, not the total of months.
int xdifmeses(QDate start, QDate end);
int xdifdias(QDate start, QDate end);

} // namespace vardel
