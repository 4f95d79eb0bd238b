// The slowest file format, against ssconvert turning the same rows into a spreadsheet file. Milliseconds.

#include "audit_report.h"
#include "measure.h"

#include "lib/reports/report_export.h"
#include "platform/host/programs.h"

#include <QTemporaryDir>

using namespace vardel;

int main()
{
    constexpr int runs = 5;
    const QTemporaryDir folder;

    // The Lotus formats hold fewer rows, so theirs is the time of a full sheet, scaled up.
    const std::pair<int, QStringList> groups[] = {
        {2'047, {"WKS"}},
        {8'191, {"WK1"}},
        {bench::auditRows, {"XLS", "XL5", "DBF", "TXT", "TXB", "DAT", "RTF"}}};
    double slowest = 0;
    for (const auto& [rows, formats] : groups) {
        bench::buildAuditReport(rows);
        for (const QString& format : formats) {
            const double time =
                bench::bestOf(runs, [&] { xexport(folder.filePath("audit." + format), format); });
            slowest = std::max(slowest, time * bench::auditRows / rows);
        }
    }

    const double baseline = bench::bestOf(runs, [&] {
        if (runProgram("ssconvert",
                       {"--import-type=Gnumeric_stf:stf_csvtab", "--import-encoding=windows-1252",
                        folder.filePath("audit.TXT"), folder.filePath("baseline.xls")}) != 0)
            qFatal("ssconvert failed");
    });
    bench::report("export", slowest, baseline);
}
