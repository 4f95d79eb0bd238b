#pragma once

#include <QPrinter>

#include <memory>

namespace vardel {

/// Asks for a printer, or a PDF file, in the system's printer dialog. Null when the user cancels.
std::unique_ptr<QPrinter> choosePrinter(const QString& documentName);

} // namespace vardel
