// The audit purge on PostgreSQL: microseconds a row at 200,000 rows against 20,000, and the bytes a row by
// which the peak memory grows from 20,000 rows to 1,000,000, against its limit of 16.

#include "purge_run.h"

#include <sys/resource.h>

using namespace vardel;

namespace {

constexpr int fewRows = 20'000;
constexpr int manyRows = 200'000;
constexpr int mostRows = 1'000'000;
constexpr double bytesPerRowAllowed = 16;

double peakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024.0;
}

} // namespace

int main()
{
    test::TestDatabase database{test::Engine::OwnPostgres};
    const auto microsecondsPerRow = [&](int rows) {
        return bench::timeOurPurge(database, rows) * 1000 / rows;
    };

    const double before = microsecondsPerRow(fewRows);
    const double peakWithFew = peakBytes();
    const double many = microsecondsPerRow(manyRows);
    const double after = microsecondsPerRow(fewRows);
    bench::report("purge-growth", many, (before + after) / 2);

    microsecondsPerRow(mostRows);
    bench::report("purge-memory", (peakBytes() - peakWithFew) / (mostRows - fewRows), bytesPerRowAllowed);
}
