#include "lib/imports/hours.h"
#include "lib/imports/layout.h"
#include "lib/imports/time_clock.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

#include <cstdint>

using namespace vardel;

namespace {

/// Made once: every run empties and refills its tables.
struct Installation : test::Sandbox {
    Installation()
    {
        writeDbf(LocalTable{{{"string24", 'C', 24}}}, "xstr24.dbf");
        writeDbf(LocalTable{{{"xreldia", 'D'},
                             {"xreltecla", 'C', 1},
                             {"xrelhora", 'N', 6, 2},
                             {"xrelpers", 'N', 4},
                             {"xrelauto", 'N', 4}}},
                 "reloj.dbf");
    }
};

} // namespace

/// The same bytes as every file that the imports read. No text may make one fail: the tables here have
/// room for whatever the columns of a line can say.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Installation installation;
    const test::RecordedMessages user;
    const QByteArray bytes{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
    for (const char* path :
         {R"(a:\synel\comm\sintdata.trn)", R"(a:\hliq.txt)", "a:Tremby.dbf", "p.txt", "p.csv"})
        test::writeFile(path, bytes);

    const QDate from{1940, 1, 1};
    const QDate to{2039, 12, 31};
    xRImport(from, to, u'a');
    readDbf("reloj");

    array keys{1, 2};
    array items{1, 7};
    xestruct("p", keys, items);

    array hours;
    int count = 0;
    int error = 0;
    xintrlj(from, 0, 999999, u'a', hours, count, error);
    try {
        xIntHRl(from, to, 0, 999999, u'a', hours, count, error);
    } catch (const Error&) {
        // Most bytes are no hours table.
    }
    return 0;
}
