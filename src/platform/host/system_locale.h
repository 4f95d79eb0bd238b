#pragma once

#include <QString>

#include <optional>

// How the system's locale writes money. Nothing when the locale is not installed or does not say.

namespace vardel {

std::optional<QString> monetaryDecimalSeparator();
std::optional<QString> monetaryThousandsSeparator();

} // namespace vardel
