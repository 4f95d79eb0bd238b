#pragma once

#include <QString>

namespace vardel {

/// A text as a workbook's XML stores it: a character that XML cannot hold becomes "_x0007_", and a piece of
/// text that only looks like such a code is protected from being read as one.
QString xlsxText(const QString& text);

} // namespace vardel
