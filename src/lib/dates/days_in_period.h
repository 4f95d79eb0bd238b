#pragma once

#include "lib/arrays/array.h"

namespace vardel {

/// Counts the days of a base period that other periods cover, such as the days of leave in a month.
class DiasEnPeriodo : public Object {
public:
    /// Without a start there is no base period, whatever the end; an empty end is open.
    /// With `sum`, a day counts once for each period that covers it; otherwise once.
    explicit DiasEnPeriodo(QDate from = {}, QDate to = {}, bool sum = false);

    /// A period that is still open at either side once it is clipped to the base counts nothing.
    void addPeriodo(QDate from, QDate to);
    int getDias() const { return m_days; }

    QDate dfch() const { return m_from; }
    QDate hfch() const { return m_to; }
    bool sumar() const { return m_sum; }
    int dias() const { return m_days; }
    /// Without `sum`: start and end of each period that brought new days, in the first topep() rows.
    const array& periodos() const { return m_counted; }
    int topep() const { return m_counted.tope; }

private:
    int uncountedDays(QDate from, QDate to) const;

    QDate m_from;
    QDate m_to;
    bool m_sum;
    int m_days = 0;
    array m_counted{1, 2};
};

// The same operations as plain functions.
DiasEnPeriodo diasEnPeriodo(QDate from, QDate to, bool sum = false);
void agregarPeriodo(DiasEnPeriodo& counter, QDate from, QDate to);
int diasPeriodo(const DiasEnPeriodo& counter);

} // namespace vardel
