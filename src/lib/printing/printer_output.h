#pragma once

#include <QString>

namespace vardel {

/// Where printed text goes: a network path or a printer's port; empty for the default printer.
QString& printerDestination();

/// Sends printed text to a network path ("\\server\share"), or to the port of the first installed printer
/// whose name begins with `name`. A local port, no match or no name mean the default printer.
void xPrint(const QString& name);

/// Sends the text to the printer as raw bytes of Windows Latin-1. When it is not ready the user is asked
/// whether to retry; giving up raises an Error.
void lpr(const QString& text);

/// Prints one line on a printer that the user picks, then goes back to the default printer.
/// When the user picks none, nothing is printed or changed.
void xxprint(const QString& text);

/// What a printed report is called and in which format it is made.
struct ReportPrinter {
    enum class Format { Native = 0, Rtf = 1 };

    QString documentName;
    Format format = Format::Native;
};

ReportPrinter& reportPrinter();

/// Sets the report printer's document name ("dummy" when blank) and its format: "RTF", or else the native.
void outputfile(const QString& documentName, const QString& formatName = {});

} // namespace vardel
