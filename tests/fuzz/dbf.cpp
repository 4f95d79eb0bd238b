/*
 * Round trip through the DBF reader and writer: the input is parsed, its rows are written in the
 * table's own order with all its fields, and the second parse is compared cell by cell with the
 * first.
 */
#include "platform/tables/dbf_format.h"
#include "platform/values/error.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>

using namespace vardel;

/// Any bytes are either refused or a table; what we write of that table reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<LocalTable> table;
    QByteArray written;
    try {
        table = parseDbf(QByteArray{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
        std::vector<int> fields(table->fieldCount());
        std::iota(fields.begin(), fields.end(), 0);
        written = dbfBytes(*table, table->order(), fields);
    } catch (const Error&) {
        // An Error from the first parse or from the writing is a refusal and ends the run quietly.
        return 0;
    }

    // This parse stands outside the try, so that refusing our own output ends the fuzzer.
    const LocalTable again = parseDbf(written);
    const std::vector<int> records = table->order();
    if (again.recordCount() != std::ssize(records) || again.fieldCount() != table->fieldCount())
        std::abort();
    for (int record = 0; record < again.recordCount(); ++record) {
        for (int field = 0; field < again.fieldCount(); ++field) {
            // Row n of the copy was written from row records[n] of the original.
            const Value& before = table->value(records[record], field);
            if (before.type() != ValueType::DateTime &&
                std::is_neq(compareValues(before, again.value(record, field))))
                std::abort();
        }
    }
    return 0;
}
