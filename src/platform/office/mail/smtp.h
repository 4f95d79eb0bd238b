#pragma once

#include "platform/host/settings.h"
#include "platform/office/mail/mail_message.h"

// The server's certificate is always verified, and a profile with credentials talks only through TLS.
// Both keep the window repainting, and raise an Error that tells why they failed.

namespace vardel {

/// Connects and authenticates, and sends nothing.
void checkSmtpLogon(const settings::MailProfile& profile);

/// Hands the message to the server: for all its recipients, or for none.
void sendBySmtp(const settings::MailProfile& profile, const OutgoingMail& mail);

} // namespace vardel
