#pragma once

#include <algorithm>
#include <array>

namespace vardel {

/// A function that sums up a data field of a pivot table.
struct Summary {
    /// The number by which spreadsheet macros know it.
    int code;
    /// Its name in a workbook file.
    const char* fileName;
    /// What the data field's caption begins with.
    const char* caption;
};

namespace summary {

inline constexpr Summary sum{-4157, "sum", "Suma"};
inline constexpr Summary average{-4106, "average", "Promedio"};
inline constexpr Summary count{-4112, "count", "Cuenta"};
inline constexpr Summary maximum{-4136, "max", "Máx."};
inline constexpr Summary minimum{-4139, "min", "Mín."};

inline constexpr std::array all{
    sum,
    average,
    count,
    maximum,
    minimum,
    Summary{-4149, "product", "Producto"},
    Summary{-4113, "countNums", "Cuenta"},
    Summary{-4155, "stdDev", "Desvest"},
    Summary{-4156, "stdDevp", "Desvestp"},
    Summary{-4164, "var", "Var"},
    Summary{-4165, "varp", "Varp"},
};

/// Null for a code that names no function.
inline const Summary* withCode(int code)
{
    const auto* found =
        std::find_if(all.begin(), all.end(), [code](const Summary& one) { return one.code == code; });
    return found == all.end() ? nullptr : found;
}

} // namespace summary
} // namespace vardel
