#pragma once

#include <QString>

namespace vardel {

/// The separators with which the system's locale writes money; "," and "." for those that it does not define.
void regionalSettings(QString& decimalSeparator, QString& thousandsSeparator);

} // namespace vardel
