#include "lib/system/user_name.h"

#include "platform/values/text.h"

namespace vardel {

QString xgetusername(const Identity& identity)
{
    constexpr int longestName = 63;
    return identity.user.size() > longestName ? QString{} : upperCase(identity.user);
}

} // namespace vardel
