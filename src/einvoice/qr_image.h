#pragma once

#include <QString>

namespace vardel {

/// Writes the QR symbol of a text as a bitmap (BMP), whatever the file's extension. Gives 1; or 0, leaving
/// an older file as it was, when the text is empty or too long or the file cannot be written.
int xQRBitMap(const QString& text, const QString& file);

} // namespace vardel
