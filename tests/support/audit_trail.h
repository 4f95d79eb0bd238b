#pragma once

#include "support/test_database.h"

namespace vardel::test {

/// Replaces the audit trail with `count` rows of user 1 at "CAJA1": a thousand a day from 1 January 2020 on.
/// Row n, from 0, has the text "Operación n" and its number in 9 digits as its time.
inline void fillAuditTrail(TestDatabase& database, int count)
{
    const bool sqlite = database.engine() == Engine::Sqlite;
    database.run(sqlite ? "DELETE FROM AUDITO" : "TRUNCATE AUDITO");
    database.run(
        QString(
            "INSERT INTO AUDITO (AudiFecha, AudiHora, UsuaCod, LogiWkSt, AudiTexto) "
            "WITH RECURSIVE numbers (n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers WHERE n + 1 < %1) "
            "SELECT %2, substr('' || (1000000000 + n), 2), 1, 'CAJA1', 'Operación ' || n FROM numbers")
            .arg(count)
            .arg(sqlite ? "date('2020-01-01', (n / 1000) || ' days') || ' 00:00:00.000'"
                        : "date '2020-01-01' + n / 1000"));
    database.run("ANALYZE AUDITO");
}

} // namespace vardel::test
