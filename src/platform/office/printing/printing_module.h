#pragma once

#include <QPagedPaintDevice>
#include <QString>

class QDialog;
class QWidget;

namespace vardel {

/// The calls of Qt's printing library that the program makes. They are made by a module of their own, which
/// the program loads, and that library with it, when it first prints: loading the library at every start
/// would cost every start its time. The program holds a printer as the paint device that it paints pages on,
/// and what a printer does as such a device goes through the device's own functions.
struct PrinterCalls {
    QPagedPaintDevice* (*newPrinter)();
    /// The system's printer dialog for `printer`, which offers no range of pages.
    QDialog* (*newDialog)(QPagedPaintDevice& printer, QWidget* parent);
    void (*setDocumentName)(QPagedPaintDevice& printer, const QString& name);
    QString (*printerName)(const QPagedPaintDevice& printer);
    QString (*outputFileName)(const QPagedPaintDevice& printer);
    void (*setOutputFileName)(QPagedPaintDevice& printer, const QString& file);
    int (*resolution)(const QPagedPaintDevice& printer);
    /// Whether the printer took the last pages badly.
    bool (*failed)(const QPagedPaintDevice& printer);
};

/// The module's calls, loaded at the first use. Raises an Error when the module cannot be loaded.
const PrinterCalls& printerCalls();

} // namespace vardel

/// The module's one name, which the program looks it up by.
#define VARDEL_PRINTER_CALLS "vardelPrinterCalls"
