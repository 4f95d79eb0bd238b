/*
 * Prints text in two ways: lpr sends bytes to the current destination, and xxprint draws on a
 * printer that the user picks. The destination and the report settings live in function-local
 * statics shared by the whole process, so what xPrint or outputfile sets holds until the next
 * change. xxprint also clears the destination.
 */
#include "lib/printing/printer_output.h"

#include "platform/office/printing/printer_dialog.h"
#include "platform/office/printing/spooler.h"
#include "platform/values/text.h"

#include <QPainter>

namespace vardel {
namespace {

QString destinationFor(const QString& name)
{
    if (name.isEmpty() || name.startsWith("\\\\"))
        return name;
    for (const InstalledPrinter& printer : installedPrinters()) {
        // Upper and lower case are alike. The first match ends the search even when its port has a
        // colon, as LPT1: does, and later printers are not tried.
        if (upperCase(printer.name).startsWith(upperCase(name)))
            return printer.port.contains(u':') ? QString{} : printer.port;
    }
    return {};
}

bool printLine(QPagedPaintDevice& printer, const QString& text)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont({"Courier New", 10});
    const int margin = printerCalls().resolution(printer) / 2;
    // A line wider than the paper runs on below, as it does on a line printer.
    painter.drawText(painter.viewport().adjusted(margin, margin, -margin, -margin),
                     Qt::TextWrapAnywhere | Qt::TextExpandTabs, text);
    // The painter ends first, because the output is not finished before that and the printer's
    // state would be asked too early.
    return painter.end() && !printerCalls().failed(printer);
}

} // namespace

QString& printerDestination()
{
    static QString destination;
    return destination;
}

void xPrint(const QString& name)
{
    printerDestination() = destinationFor(trimBlanks(name));
}

void lpr(const QString& text)
{
    printRaw(printerDestination(), toWindowsLatin1(text));
}

void xxprint(const QString& text)
{
    const auto printer = choosePrinter("Texto");
    if (!printer)
        return;
    // Cleared before printing, so later calls of lpr go to the default printer even if this print
    // fails.
    printerDestination().clear();
    const PrinterCalls& printing = printerCalls();
    const QString file = printing.outputFileName(*printer);
    // Messages name the output file when there is one, or else the printer. Every attempt runs
    // printLine with a new painter.
    printWithRetries(file.isEmpty() ? printing.printerName(*printer) : file,
                     [&] { return printLine(*printer, text); });
}

ReportPrinter& reportPrinter()
{
    static ReportPrinter printer;
    return printer;
}

void outputfile(const QString& documentName, const QString& formatName)
{
    const bool rtf = upperCase(trimBlanks(formatName)) == "RTF";
    // Both settings are replaced together: a call without a format goes back to Native, whatever
    // was set before.
    reportPrinter() = {isBlank(documentName) ? "dummy" : documentName,
                       rtf ? ReportPrinter::Format::Rtf : ReportPrinter::Format::Native};
}

} // namespace vardel
