/*
 * Times an audit purge over a trail filled for that run, and throws if rows remain, so that a
 * purge that did only part of its work yields no figure. Filling and checking stay outside the
 * measured time.
 */
#pragma once

#include "audit/purge.h"
#include "measure.h"
#include "support/audit_trail.h"
#include "support/no_screens.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

namespace vardel::bench {

/// Milliseconds that `purge` takes over a fresh trail of `rows` rows. It must leave none.
template <typename Purge>
double timeOnFreshTrail(test::TestDatabase& database, int rows, Purge&& purge)
{
    test::fillAuditTrail(database, rows);
    // Writes the filled pages to disk now, so that this work does not fall into the purge's time.
    database.run("CHECKPOINT");
    const double time = milliseconds(purge);
    if (database.value("SELECT count(*) FROM AUDITO") != 0)
        throw std::runtime_error("The purge left rows behind");
    return time;
}

inline double timeOurPurge(test::TestDatabase& database, int rows)
{
    const test::Sandbox workingDirectory;
    const test::RecordedMessages shown;
    test::NoScreens screens;
    App app{database.db(), screens};
    return timeOnFreshTrail(database, rows, [&] { pdelaudi(app, {2100, 1, 1}); });
}

} // namespace vardel::bench
