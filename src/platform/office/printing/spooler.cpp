/*
 * Lists printers with lpstat and prints with lp. installedPrinters has portOf give each listed
 * device a port. printRaw writes the bytes to a temporary file, has destinationArguments turn the
 * destination into lp options, and repeats lp through printWithRetries. For a network path,
 * destinationArguments searches installedPrinters for a printer with that port.
 */
#include "platform/office/printing/spooler.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/paths.h"
#include "platform/host/programs.h"
#include "platform/office/printing/printer_dialog.h"
#include "platform/values/error.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>

namespace vardel {
namespace {

constexpr std::chrono::seconds spoolerTimeLimit{30};

QString portOf(const QString& name, const QString& device)
{
    static const QRegularExpression share{"^smb://(?:.*[@/])?([^/@:]+)(?::\\d+)?/([^/]+)$"};
    static const QRegularExpression network{"^((ipps?|https?|socket|lpd|dnssd|implicitclass):|hp:/net/)"};

    if (const auto match = share.match(device); match.hasMatch())
        return "\\\\" + match.captured(1) + u'\\' + QUrl::fromPercentEncoding(match.captured(2).toUtf8());
    if (network.match(device).hasMatch())
        return name;
    // A bare path such as "/dev/lp0" becomes "file:/dev/lp0", so that it holds a colon.
    return device.contains(u':') ? device : "file:" + device;
}

QStringList destinationArguments(const QString& destination)
{
    // Without "-d", lp picks the default printer itself.
    if (destination.isEmpty())
        return {};
    if (!destination.startsWith("\\\\"))
        return {"-d", destination};
    for (const InstalledPrinter& printer : installedPrinters()) {
        if (printer.port.compare(destination, Qt::CaseInsensitive) == 0)
            return {"-d", printer.name};
    }
    // Not installed here, so the server's own spooler is asked.
    static const QRegularExpression path{R"(^\\\\(\w[\w.-]*)\\([^\\/]+)$)"};
    // "\\servidor\caja" gives "-h servidor -d caja".
    const auto match = path.match(destination);
    if (!match.hasMatch())
        throw Error(QString("%1 no es la ruta de una impresora.").arg(destination));
    return {"-h", match.captured(1), "-d", match.captured(2)};
}

} // namespace

std::vector<InstalledPrinter> installedPrinters()
{
    QProcess lpstat;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A translated listing would not match the "device for" pattern below.
    environment.insert("LC_ALL", "C");
    lpstat.setProcessEnvironment(environment);
    lpstat.start("lpstat", {"-v"});
    // The result is not needed: when lpstat cannot start, its output is empty and so is the list.
    lpstat.waitForFinished(std::chrono::milliseconds{spoolerTimeLimit}.count());

    static const QRegularExpression line{"^device for (\\S+): (.*)$", QRegularExpression::MultilineOption};
    const QString listing = QString::fromUtf8(lpstat.readAllStandardOutput());
    std::vector<InstalledPrinter> printers;
    for (const QRegularExpressionMatch& match : line.globalMatch(listing))
        printers.push_back({match.captured(1), portOf(match.captured(1), match.captured(2))});
    return printers;
}

void printRaw(const QString& destination, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    QTemporaryFile job{privateTempFolder() + "/impresion-XXXXXX"};
    errno = 0; // What tells why a write was cut short.
    // lp opens the file by name, so buffered bytes must be flushed to it first.
    if (!job.open() || job.write(bytes) != bytes.size() || !job.flush())
        throw Error("No se pudo preparar la impresión: " + fileReason(job, errno) + u'.');

    // Worked out once, before the first try, so a malformed path raises its Error without running
    // lp.
    const QStringList arguments = destinationArguments(destination) << "-s"
                                                                    << "-o"
                                                                    << "raw" << job.fileName();
    printWithRetries(destination, [&] { return runProgram("lp", arguments, spoolerTimeLimit) == 0; });
}

} // namespace vardel
