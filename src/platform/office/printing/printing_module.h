#pragma once

#include <QPrinter>

class QDialog;
class QWidget;

namespace vardel {

/// The calls of Qt's printing library that the program makes. They are made by a module of their own, which
/// the program loads, and that library with it, when it first prints: loading the library at every start
/// would cost every start its time. What a printer does as a paint device goes through its own functions.
struct PrinterCalls {
    QPrinter* (*newPrinter)();
    /// The system's printer dialog for `printer`, which offers no range of pages.
    QDialog* (*newDialog)(QPrinter& printer, QWidget* parent);
    void (*setDocumentName)(QPrinter& printer, const QString& name);
    QString (*printerName)(const QPrinter& printer);
    QString (*outputFileName)(const QPrinter& printer);
    void (*setOutputFileName)(QPrinter& printer, const QString& file);
    int (*resolution)(const QPrinter& printer);
    /// Whether the printer took the last pages badly.
    bool (*failed)(const QPrinter& printer);
};

/// The module's calls, loaded at the first use. Raises an Error when the module cannot be loaded.
const PrinterCalls& printerCalls();

} // namespace vardel

/// The module's one name, which the program looks it up by.
#define VARDEL_PRINTER_CALLS "vardelPrinterCalls"
