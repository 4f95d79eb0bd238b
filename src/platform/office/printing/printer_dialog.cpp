#include "platform/office/printing/printer_dialog.h"

#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"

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

void printWithRetries(const QString& printerName, const std::function<bool()>& print)
{
    const QString notReady =
        QString("La impresora %1 no está lista.").arg(printerName.isEmpty() ? "predeterminada" : printerName);
    while (!print()) {
        if (!messages().confirm(notReady + " ¿Reintenta? (S/N)", Answer::No))
            throw Error("No se imprimió. " + notReady);
    }
}

} // namespace vardel
