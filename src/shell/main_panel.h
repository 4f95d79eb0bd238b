#pragma once

#include "common/app.h"

namespace vardel {

/// Records the supervisor on this workstation and shows "Trabajar con Usuarios Windows" until it is left.
void runMainPanel(App& app);

} // namespace vardel
