#pragma once

#include <QStringView>

namespace vardel {

/// The check digit of an EAN-13 or other GS1 code, given without it. A character that is no digit counts as
/// 0.
int xEAN13B(QStringView digits);

} // namespace vardel
