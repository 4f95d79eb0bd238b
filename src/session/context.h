#pragma once

#include "common/app.h"
#include "common/session_context.h"

// Who works at this machine. These procedures only read, and take no locks. Texts come filled to their
// columns' widths; what a missing row would have given is 0 or blank.
//
// Like every procedure, each leaves its own decimal separator in force: pgetnemp the point, the others
// the comma.

namespace vardel {

/// How the person at the keyboard is found: by the machine's name in LOGIN, or by the account's in USUARI.
enum class LoginMode { Workstation = 0, WindowsUser = 1 };

struct CurrentUser {
    int code = 0;
    QString name;
};

/// The installation's login mode: by Windows user when company 7 exists.
LoginMode ploginw(App& app);

/// The session context, with the name of the company of the lowest code as its title.
SessionContext puspusu(App& app);

/// The current user, on whose code the supervisor checks rest.
CurrentUser pgetusua(App& app);

/// The company title: the name of company 0.
QString pgetnemp(App& app);

} // namespace vardel
