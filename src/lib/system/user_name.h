#pragma once

#include "platform/host/identity.h"

namespace vardel {

/// The name of whoever is logged on, in capitals; empty when it cannot be read or has over 63 characters.
QString xgetusername(const Identity& identity = Identity::ofThisMachine());

} // namespace vardel
