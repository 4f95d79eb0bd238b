// The memory of reading an envelope of 20 MB: the peak of reading it into records, against the peak of
// `xmllint --noout`, which holds the same file's whole tree; and what the process keeps once the read has
// ended, against a process that builds the same records by code.

#include "invoice_envelope.h"
#include "measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstring>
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

/// Runs the program to its end and gives the megabytes that it held at most, or -1 when it failed.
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

/// The envelope's invoices, as many as make 20 MB.
records::dgi_EnvioCFE bigEnvelope()
{
    records::dgi_EnvioCFE sample = invoiceEnvelope();
    const qsizetype perInvoice = sample.toXml().size() / invoices;
    records::dgi_EnvioCFE envelope;
    envelope.version = "1.0";
    for (int number = 1; number <= envelopeBytes / perInvoice; ++number) {
        auto& cfe = envelope.cfes.add();
        cfe.version = "1.0";
        fillInvoice(cfe.efact, number);
    }
    return envelope;
}

int run(const QString& self)
{
    const QTemporaryDir folder;
    const std::string file = folder.filePath("envelope.xml").toStdString();
    {
        const QByteArray document = bigEnvelope().toXml();
        std::ofstream{file, std::ios::binary}.write(document.data(), document.size());
    }

    std::string kept;
    std::string built;
    const double ours = peakOf({self.toStdString(), "read", folder.path().toStdString()}, &kept);
    const double xmllint = peakOf({"xmllint", "--noout", file});
    const double byCode = peakOf({self.toStdString(), "build"}, &built);
    if (ours < 0 || xmllint < 0 || byCode < 0 || kept.empty() || built.empty()) {
        std::fputs("records-memory: a reader failed\n", stderr);
        return 1;
    }
    report("records-memory", ours, xmllint);
    report("records-kept", std::stod(kept), std::stod(built));
    return 0;
}

} // namespace
} // namespace vardel::bench

/// Without arguments, prints the figures. "read FOLDER" reads the envelope of that folder into records, and
/// "build" makes the same records by code; both then print the megabytes that they keep.
int main(int argc, char** argv)
{
    using namespace vardel;
    const QCoreApplication application{argc, argv};
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
        records::dgi_EnvioCFE envelope;
        if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2])) ||
            envelope.FromXml("envelope.xml") != records::XmlFile::Read)
            return 1;
        std::printf("%f\n", bench::residentNow());
        return envelope.cfes.count() > 0 ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "build") == 0) {
        const records::dgi_EnvioCFE envelope = bench::bigEnvelope();
        std::printf("%f\n", bench::residentNow());
        return envelope.cfes.count() > 0 ? 0 : 1;
    }
    return bench::run(QCoreApplication::applicationFilePath());
}
