#pragma once

#include "common/app.h"

namespace vardel {

/// Moves every audit row dated before `cutOff` into "AUDITO.TXT" in the working directory, committing in
/// batches. No row is deleted before its line is on the disk: when the file cannot be written, the purge
/// stops with a warning and the remaining rows stay.
void pdelaudi(App& app, QDate cutOff);

} // namespace vardel
