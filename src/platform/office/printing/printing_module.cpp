// The printing module: all that the program asks of Qt's printing library.

#include "platform/office/printing/printing_module.h"

#include <QPrintDialog>

namespace {

QDialog* newDialog(QPrinter& printer, QWidget* parent)
{
    auto* dialog = new QPrintDialog{&printer, parent};
    // Whoever prints sends every page, so the dialog must not promise a range.
    dialog->setOption(QPrintDialog::PrintPageRange, false);
    return dialog;
}

constexpr vardel::PrinterCalls calls{
    .newPrinter = [] { return new QPrinter{QPrinter::HighResolution}; },
    .newDialog = newDialog,
    .setDocumentName = [](QPrinter& printer, const QString& name) { printer.setDocName(name); },
    .printerName = [](const QPrinter& printer) { return printer.printerName(); },
    .outputFileName = [](const QPrinter& printer) { return printer.outputFileName(); },
    .setOutputFileName = [](QPrinter& printer, const QString& file) { printer.setOutputFileName(file); },
    .resolution = [](const QPrinter& printer) { return printer.resolution(); },
    .failed = [](const QPrinter& printer) { return printer.printerState() == QPrinter::Error; },
};

} // namespace

extern "C" __attribute__((visibility("default"))) const vardel::PrinterCalls* const vardelPrinterCalls =
    &calls;
