#include "lib/dates/days_in_period.h"

#include "lib/dates/periods.h"

#include <algorithm>

namespace vardel {
namespace {

int daysOf(QDate from, QDate to)
{
    return from.isValid() && from <= to ? static_cast<int>(from.daysTo(to)) + 1 : 0;
}

} // namespace

DiasEnPeriodo::DiasEnPeriodo(QDate from, QDate to, bool sum)
    : m_from(from), m_to(from.isValid() ? to : QDate{}), m_sum(sum)
{
}

void DiasEnPeriodo::addPeriodo(QDate from, QDate to)
{
    periodoEnPeriodo(m_from, m_to, from, to, from, to);
    if (daysOf(from, to) == 0)
        return;
    const int added = m_sum ? daysOf(from, to) : uncountedDays(from, to);
    m_days += added;
    if (!m_sum && added > 0)
        m_counted.assign(topep() + 1, {from, to});
}

int DiasEnPeriodo::uncountedDays(QDate from, QDate to) const
{
    array byStart = m_counted;
    byStart.sort(1, topep());
    int inGaps = 0;
    for (int row = 1; row <= topep(); ++row) {
        inGaps += daysOf(from, std::min(to, byStart.get(row, 1).date().addDays(-1)));
        from = std::max(from, byStart.get(row, 2).date().addDays(1));
    }
    return inGaps + daysOf(from, to);
}

DiasEnPeriodo diasEnPeriodo(QDate from, QDate to, bool sum)
{
    return DiasEnPeriodo{from, to, sum};
}

void agregarPeriodo(DiasEnPeriodo& counter, QDate from, QDate to)
{
    counter.addPeriodo(from, to);
}

int diasPeriodo(const DiasEnPeriodo& counter)
{
    return counter.getDias();
}

} // namespace vardel
