#pragma once

#include "common/app.h"

namespace vardel {

/// The salary-scale transaction, opened on that scale; with 0, on the first.
void tescala(App& app, int scale);

} // namespace vardel
