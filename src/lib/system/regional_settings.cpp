#include "lib/system/regional_settings.h"

#include "platform/values/text.h"

#include <clocale>

namespace vardel {
namespace {

QString separator(const char* defined, const QString& fallback)
{
    return *defined == '\0' ? fallback : trimBlanks(QString::fromLocal8Bit(defined));
}

} // namespace

void regionalSettings(QString& decimalSeparator, QString& thousandsSeparator)
{
    // Qt loads the system's locale at start-up, but QLocale tells only the separators of plain numbers.
    const std::lconv& locale = *std::localeconv();
    decimalSeparator = separator(locale.mon_decimal_point, ",");
    thousandsSeparator = separator(locale.mon_thousands_sep, ".");
}

} // namespace vardel
