#pragma once

#include "common/app.h"

namespace vardel {

/// Records that the user works at this machine, and commits. In workstation mode an unknown machine is
/// registered; in Windows-user mode a person without a workstation picks one from the list.
void plogin(App& app, int userCode);

} // namespace vardel
