#pragma once

#include "common/app.h"

namespace vardel {

/// Moves every audit row dated before `cutOff` into "AUDITO.TXT" in the working directory, committing in
/// batches. No deletion is committed before its row's line is on the disk, and a row that another console
/// purged meanwhile gets no line here: when the file cannot be written, the purge stops with a warning, and
/// the rows whose lines are not in it stay.
void pdelaudi(App& app, QDate cutOff);

} // namespace vardel
