#pragma once

#include "common/app.h"

namespace vardel {

/// Asks for a cut-off date and, when that is confirmed, purges the audit rows before it.
void wdelaudi(App& app);

} // namespace vardel
