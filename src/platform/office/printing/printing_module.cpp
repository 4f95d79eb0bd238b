// The printing module: all that the program asks of Qt's printing library.

#include "platform/office/printing/printing_module.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// The program hands the module no paint device but a printer.
QPrinter& printerOf(QPagedPaintDevice& device)
{
    return static_cast<QPrinter&>(device);
}

const QPrinter& printerOf(const QPagedPaintDevice& device)
{
    return static_cast<const QPrinter&>(device);
}

QDialog* newDialog(QPagedPaintDevice& printer, QWidget* parent)
{
    auto* dialog = new QPrintDialog{&printerOf(printer), parent};
    // Whoever prints sends every page, so the dialog must not promise a range.
    dialog->setOption(QPrintDialog::PrintPageRange, false);
    return dialog;
}

constexpr vardel::PrinterCalls calls{
    .newPrinter = []() -> QPagedPaintDevice* { return new QPrinter{QPrinter::HighResolution}; },
    .newDialog = newDialog,
    .setDocumentName = [](QPagedPaintDevice& printer,
                          const QString& name) { printerOf(printer).setDocName(name); },
    .printerName = [](const QPagedPaintDevice& printer) { return printerOf(printer).printerName(); },
    .outputFileName = [](const QPagedPaintDevice& printer) { return printerOf(printer).outputFileName(); },
    .setOutputFileName = [](QPagedPaintDevice& printer,
                            const QString& file) { printerOf(printer).setOutputFileName(file); },
    .resolution = [](const QPagedPaintDevice& printer) { return printerOf(printer).resolution(); },
    .failed =
        [](const QPagedPaintDevice& printer) { return printerOf(printer).printerState() == QPrinter::Error; },
};

} // namespace

extern "C" __attribute__((visibility("default"))) const vardel::PrinterCalls* const vardelPrinterCalls =
    &calls;
