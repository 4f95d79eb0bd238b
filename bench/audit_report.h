#pragma once

#include "lib/reports/work_cursor.h"

namespace vardel::bench {

inline constexpr int auditRows = 10'000;

/// Makes the work cursor a report of audit rows, as the audit grid's export does.
inline void buildAuditReport(int rows = auditRows)
{
    xuse();
    xbegin();
    xnewatt("fecha", 'D', 8);
    xnewatt("hora", 'C', 12);
    xnewatt("usuario", 'N', 3, 0);
    xnewatt("texto", 'C', 80);
    xnewatt("terminal", 'C', 10);
    xend();
    for (int row = 0; row < rows; ++row) {
        xappe();
        xreplace("fecha", QDate{2024, 1, 1}.addDays(row / 40));
        xreplace("hora", QTime{8, 0}.addMSecs(row % 40 * 900'000 + row).toString("HH:mm:ss.zzz"));
        xreplace("usuario", 1 + row % 25);
        xreplace("texto",
                 QString("Modificación del artículo %1 en el depósito %2").arg(row * 7).arg(row % 9));
        xreplace("terminal", QString("CAJA%1").arg(row % 12));
    }
}

} // namespace vardel::bench
