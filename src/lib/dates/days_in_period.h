#pragma once

#include "platform/values/value.h"

#include <vector>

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

private:
    struct Period {
        QDate from;
        QDate to;

        int days() const;
        Period clippedTo(const Period& other) const;
    };

    /// Takes the period into m_covered, and tells how many of its days were there already.
    int cover(const Period& added);

    Period m_base;
    bool m_sum;
    int m_days = 0;
    /// No two of these overlap.
    std::vector<Period> m_covered;
};

// The same operations as plain functions.
DiasEnPeriodo diasEnPeriodo(QDate from, QDate to, bool sum = false);
void agregarPeriodo(DiasEnPeriodo& counter, QDate from, QDate to);
int diasPeriodo(const DiasEnPeriodo& counter);

} // namespace vardel
