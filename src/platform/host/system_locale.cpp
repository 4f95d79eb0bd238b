#include "platform/host/system_locale.h"

#include "platform/values/c_handle.h"

#include <clocale>
#include <langinfo.h>

namespace vardel {
namespace {

// QLocale knows only the separators of plain numbers, which differ from these in some countries.
std::optional<QString> monetaryItem(nl_item item)
{
    const CHandle<std::remove_pointer_t<locale_t>, freelocale> locale{
        newlocale(LC_MONETARY_MASK, "", nullptr)};
    const QString text = locale ? QString::fromLocal8Bit(nl_langinfo_l(item, locale.get())) : QString{};
    return text.isEmpty() ? std::nullopt : std::optional{text};
}

} // namespace

std::optional<QString> monetaryDecimalSeparator()
{
    return monetaryItem(MON_DECIMAL_POINT);
}

std::optional<QString> monetaryThousandsSeparator()
{
    return monetaryItem(MON_THOUSANDS_SEP);
}

} // namespace vardel
