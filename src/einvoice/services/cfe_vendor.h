#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// Hands a SOAP envelope to the outside CFE vendor and gives its answer code. -1 when no code can be read
/// from the answer, or, after a note, when the vendor's host is not set.
Decimal xEnvioUCFE(const QByteArray& envelope);

} // namespace vardel
