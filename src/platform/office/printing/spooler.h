#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vardel {

struct InstalledPrinter {
    QString name;
    /// Holds a colon for a printer attached to this machine. It is "\\server\share" for a Windows
    /// share, and the printer's own name for any other on the network.
    QString port;
};

/// In the spooler's order; none when there is no spooler.
std::vector<InstalledPrinter> installedPrinters();

/// Hands bytes to a printer as they are. `destination` is a network path, the port of a network printer,
/// or empty for the default printer. When the spooler does not take them, see printWithRetries.
void printRaw(const QString& destination, const QByteArray& bytes);

} // namespace vardel
