#pragma once

#include "common/app.h"

namespace vardel {

/// The workstation transaction, opened on the first workstation.
void tlogin(App& app);

} // namespace vardel
