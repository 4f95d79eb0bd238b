#include "lib/dates/days_in_period.h"

#include "lib/dates/periods.h"

#include <algorithm>

namespace vardel {

int DiasEnPeriodo::Period::days() const
{
    return from.isValid() && to.isValid() ? static_cast<int>(from.daysTo(to)) + 1 : 0;
}

DiasEnPeriodo::Period DiasEnPeriodo::Period::clippedTo(const Period& other) const
{
    Period shared;
    periodoEnPeriodo(other.from, other.to, from, to, shared.from, shared.to);
    return shared;
}

DiasEnPeriodo::DiasEnPeriodo(QDate from, QDate to, bool sum)
    : m_base{from, from.isValid() ? to : QDate{}}, m_sum(sum)
{
}

void DiasEnPeriodo::addPeriodo(QDate from, QDate to)
{
    const Period added = Period{from, to}.clippedTo(m_base);
    if (added.days() > 0)
        m_days += added.days() - (m_sum ? 0 : cover(added));
}

int DiasEnPeriodo::cover(const Period& added)
{
    int alreadyCovered = 0;
    Period merged = added;
    std::vector<Period> covered;
    for (const Period& earlier : m_covered) {
        const int shared = added.clippedTo(earlier).days();
        alreadyCovered += shared;
        if (shared > 0)
            merged = {std::min(merged.from, earlier.from), std::max(merged.to, earlier.to)};
        else
            covered.push_back(earlier);
    }
    covered.push_back(merged);
    m_covered = std::move(covered);
    return alreadyCovered;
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
