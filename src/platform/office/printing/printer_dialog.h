#pragma once

#include "platform/office/printing/printing_module.h"

#include <functional>
#include <memory>

namespace vardel {

/// Asks for a printer, or a PDF file, in the system's printer dialog. Null when the user cancels.
std::unique_ptr<QPagedPaintDevice> choosePrinter(const QString& documentName);

/// Repeats `print`, which gives false when the printer is not ready, for as long as the user wants to try
/// again. Raises an Error when the user gives up. An empty name stands for the default printer.
void printWithRetries(const QString& printerName, const std::function<bool()>& print);

} // namespace vardel
