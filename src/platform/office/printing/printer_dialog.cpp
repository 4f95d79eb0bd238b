#include "platform/office/printing/printer_dialog.h"

#include "platform/office/dialogs.h"

#include <QPrintDialog>

namespace vardel {

std::unique_ptr<QPrinter> choosePrinter(const QString& documentName)
{
    translateQtTexts();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    QPrintDialog dialog{printer.get(), dialogParent()};
    dialog.setWindowTitle("Imprimir");
    // Whoever prints sends every page, so the dialog must not promise a range.
    dialog.setOption(QPrintDialog::PrintPageRange, false);
    return runDialog(dialog) ? std::move(printer) : nullptr;
}

} // namespace vardel
