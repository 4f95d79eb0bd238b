#include "platform/host/identity.h"

#include "platform/values/text.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace vardel {

Identity Identity::ofThisMachine()
{
    // Never the environment: whoever starts the program could claim any name there.
    const passwd* account = getpwuid(geteuid());
    return {.workstation = upperCase(QSysInfo::machineHostName().section(u'.', 0, 0)),
            .user = account ? QString::fromLocal8Bit(account->pw_name) : QString{}};
}

} // namespace vardel
