// The memory of reading an envelope of 20 MB: the peak of reading it into records, against the peak of
// `xmllint --noout`, which holds the same file's whole tree, for an envelope of invoices of 10 lines and one
// of many small e-Tickets; and what the process keeps once the read of the invoices has ended, against a
// process that builds the same records by code.

#include "einvoice/records/class_table.h"
#include "invoice_envelope.h"
#include "measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vardel::bench {
namespace {

constexpr qsizetype envelopeBytes = 20'000'000;

/// Megabytes resident now.
double residentNow()
{
    std::ifstream status{"/proc/self/statm"};
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Runs the program to its end and gives the megabytes that it held at most, or -1 when it failed. A child
/// counts the most that this process has held as its own, so this process makes nothing large itself.
double peakOf(std::vector<std::string> arguments, std::string* output = nullptr)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipe[2];
    if (::pipe(pipe) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t size = 0; spawned == 0 && (size = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(size));
    ::close(pipe[0]);
    if (spawned != 0)
        return -1;

    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    if (output)
        *output = printed;
    return static_cast<double>(usage.ru_maxrss) / 1e3; // kilobytes
}

enum class Shape { Invoices, Tickets };

/// An e-Ticket that holds little more than its number.
void fillTicket(records::dgi_CFEDefType& cfe, int number)
{
    cfe.version = "1.0";
    auto& id = *cfe.etck->encabezado->iddoc;
    id.tipocfe = 101;
    id.nro = number;
}

/// The envelope's CFEs, as many as make 20 MB.
records::dgi_EnvioCFE bigEnvelope(Shape shape)
{
    records::dgi_EnvioCFE sample;
    if (shape == Shape::Invoices) {
        sample = invoiceEnvelope();
    } else {
        for (int number = 1; number <= invoices; ++number)
            fillTicket(sample.cfes.add(), number);
    }
    const qsizetype perCfe = sample.toXml().size() / invoices;
    records::dgi_EnvioCFE envelope;
    envelope.version = "1.0";
    for (int number = 1; number <= envelopeBytes / perCfe; ++number) {
        auto& cfe = envelope.cfes.add();
        if (shape == Shape::Tickets) {
            fillTicket(cfe, number);
            continue;
        }
        cfe.version = "1.0";
        fillInvoice(*cfe.efact, number);
    }
    return envelope;
}

int run(const std::string& self)
{
    const QTemporaryDir folder;
    const std::string file = folder.filePath("envelope.xml").toStdString();
    std::string kept;
    for (const auto& [shape, name] :
         {std::pair{"tickets", "records-memory-tickets"}, std::pair{"invoices", "records-memory"}}) {
        const bool written = peakOf({self, "write", file, shape}) >= 0;
        const double ours = peakOf({self, "read", file, "dgi_EnvioCFE"}, &kept);
        const double xmllint = peakOf({"xmllint", "--noout", file});
        if (!written || ours < 0 || xmllint < 0 || kept.empty()) {
            std::fputs("records-memory: a reader failed\n", stderr);
            return 1;
        }
        report(name, ours, xmllint);
    }

    // What the read of the invoices kept.
    std::string built;
    if (peakOf({self, "build"}, &built) < 0 || built.empty()) {
        std::fputs("records-memory: a reader failed\n", stderr);
        return 1;
    }
    report("records-kept", std::stod(kept), std::stod(built));
    return 0;
}

} // namespace
} // namespace vardel::bench

/// Without arguments, prints the figures. "write FILE SHAPE" writes the envelope of "invoices" or "tickets";
/// "read FILE CLASS" reads it into a record of that class, and "build" makes the invoices by code, both
/// then printing the megabytes that they keep.
int main(int argc, char** argv)
{
    using namespace vardel;
    const QCoreApplication application{argc, argv};
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "write") {
        const auto shape = arguments[2] == "tickets" ? bench::Shape::Tickets : bench::Shape::Invoices;
        const QByteArray document = bench::bigEnvelope(shape).toXml();
        std::ofstream file{arguments[1], std::ios::binary};
        return file.write(document.data(), document.size()) ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments[0] == "read") {
        const QFileInfo file{QString::fromStdString(arguments[1])};
        const auto envelope = records::createRecord(QString::fromStdString(arguments[2]));
        if (!envelope || !QDir::setCurrent(file.path()) ||
            envelope->FromXml(file.fileName()) != records::XmlFile::Read)
            return 1;
        std::printf("%f\n", bench::residentNow());
        return envelope->esNulo() ? 1 : 0;
    }
    if (arguments.size() == 1 && arguments[0] == "build") {
        const records::dgi_EnvioCFE envelope = bench::bigEnvelope(bench::Shape::Invoices);
        std::printf("%f\n", bench::residentNow());
        return envelope.cfes.count() > 0 ? 0 : 1;
    }
    return bench::run(QCoreApplication::applicationFilePath().toStdString());
}
