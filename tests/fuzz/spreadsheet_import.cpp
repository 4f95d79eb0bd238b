#include "lib/imports/spreadsheet_import.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        vardel::tableFromSpreadsheetText(vardel::fromWindowsLatin1({data, static_cast<qsizetype>(size)}));
    } catch (const vardel::Error& refusal) {
        // Any other refusal means that the reader made a field which cannot hold its own cells.
        if (!refusal.message().contains("nombres de columna") && !refusal.message().contains("no cabe"))
            throw;
    }
    return 0;
}
