#pragma once

#include <QString>

namespace vardel {

/// Has LibreOffice save a text document as PDF, without a window. Both are paths of this machine.
/// False when no PDF was written. An older file at `pdf` is removed, unless LibreOffice is not installed.
bool convertToPdf(const QString& document, const QString& pdf);

} // namespace vardel
