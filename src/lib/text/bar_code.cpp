#include "lib/text/bar_code.h"

#include "platform/values/text.h"

namespace vardel {

int xEAN13B(QStringView digits)
{
    int remainder = 0;
    int weight = 3;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, weight = 4 - weight) {
        if (isAsciiDigit(*digit))
            remainder = (remainder + weight * digit->digitValue()) % 10;
    }
    return (10 - remainder) % 10;
}

} // namespace vardel
