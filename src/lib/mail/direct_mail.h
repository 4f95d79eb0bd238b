#pragma once

#include <QString>

// Mail through the one session of the process.

namespace vardel {

/// Logs on with the profile or, failing that, with the one that the user picks. 0 logged on, 1 failed.
int xmLogin(const QString& profile = {});

/// Raises an Error without a successful xmLogin, and when the message cannot be sent.
void xmSend(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
            const QString& text, const QString& attachment = {});

/// Ends the session. Raises an Error when there is none.
void xmLogout();

} // namespace vardel
