#pragma once

#include "common/app.h"

namespace vardel {

/// The users transaction, opened on that user; with 0, on the first.
void tusuari(App& app, int user);

} // namespace vardel
