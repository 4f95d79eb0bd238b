/*
 * Gives access to printing through a module loaded on first use, and wraps its calls in a choice
 * of printer and a loop of retries.
 */
#include "platform/office/printing/printer_dialog.h"

#include "platform/host/library_on_demand.h"
#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>

namespace vardel {

const PrinterCalls& printerCalls()
{
    // Found from the program's own file: the loader would take a place given relative to the program from
    // whichever library calls it, and the sanitizers' libraries do.
    static const QByteArray file = QFile::encodeName(
        QFileInfo{QFile::symLinkTarget("/proc/self/exe")}.path() + "/" VARDEL_PRINTING_MODULE);
    // Static like the table below, so that the module object lives on while its functions are in
    // use.
    static LibraryOnDemand module{file.constData()};
    // The module exports a pointer to the table, and the lookup gives that pointer's address,
    // hence two dereferences.
    static const PrinterCalls& calls =
        **static_cast<const PrinterCalls* const*>(module.function(VARDEL_PRINTER_CALLS));
    return calls;
}

std::unique_ptr<QPagedPaintDevice> choosePrinter(const QString& documentName)
{
    const PrinterCalls& printing = printerCalls();
    translateQtTexts();
    std::unique_ptr<QPagedPaintDevice> printer{printing.newPrinter()};
    printing.setDocumentName(*printer, documentName);
    // Declared after the printer, which it refers to, so that it is destroyed first. Cancelling
    // gives null.
    const std::unique_ptr<QDialog> dialog{printing.newDialog(*printer, dialogParent())};
    dialog->setWindowTitle("Imprimir");
    return runDialog(*dialog) ? std::move(printer) : nullptr;
}

void printWithRetries(const QString& printerName, const std::function<bool()>& print)
{
    const QString notReady =
        QString("La impresora %1 no está lista.").arg(printerName.isEmpty() ? "predeterminada" : printerName);
    // Each retry runs the whole callback again, so it must be able to start afresh.
    while (!print()) {
        if (!messages().confirm(notReady + " ¿Reintenta? (S/N)", Answer::No))
            throw Error("No se imprimió. " + notReady);
    }
}

} // namespace vardel
