#pragma once

#include "platform/forms/controls/mask.h"

class QWidget;

namespace vardel {

// Both drop down from a field and give nothing when they are left without a result.

std::optional<Value> pickDate(QWidget& field, QDate start);
/// Only a result that `mask` takes can be handed back.
std::optional<Value> calculate(QWidget& field, const Decimal& start, const Mask& mask);

} // namespace vardel
