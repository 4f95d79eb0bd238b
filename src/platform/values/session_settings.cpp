/*
 * Holds the program's one shared set of separators and formats numbers with it.
 */
#include "platform/values/session_settings.h"

#include <algorithm>

namespace vardel {

SessionSettings& sessionSettings()
{
    static SessionSettings settings = decimalPoint;
    return settings;
}

QString numberText(const Decimal& number, int width, int decimals)
{
    width = std::max(width, 0);
    // Each try rounds the original number anew: 123.456 in width 5 with two decimals fails as
    // "123.46" and fits as "123.5".
    for (int kept = std::clamp(decimals, 0, width); kept >= 0; --kept) {
        const QString text = number.toString(kept, sessionSettings().decimalSeparator);
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    return {width, u'*'};
}

} // namespace vardel
