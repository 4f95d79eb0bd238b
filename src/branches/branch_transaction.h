#pragma once

#include "common/app.h"

namespace vardel {

/// The branch transaction, which keeps the mode it is opened in; a `branch` other than 0 is pinned.
/// Gives the mode in which it closed: after "DLT", that is "UPD" when the deletion was refused or declined.
TrnMode tsucurs(App& app, int branch, TrnMode mode);

} // namespace vardel
