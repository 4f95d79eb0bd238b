#pragma once

#include "common/app.h"

namespace vardel {

/// Shows one user's audit trail. The caller has tested that the person at the keyboard may see it.
void waudito(App& app, int user);

} // namespace vardel
