#include "lib/system/regional_settings.h"

#include "platform/host/system_locale.h"
#include "platform/values/text.h"

namespace vardel {

void regionalSettings(QString& decimalSeparator, QString& thousandsSeparator)
{
    decimalSeparator = trimBlanks(monetaryDecimalSeparator().value_or(","));
    thousandsSeparator = trimBlanks(monetaryThousandsSeparator().value_or("."));
}

} // namespace vardel
