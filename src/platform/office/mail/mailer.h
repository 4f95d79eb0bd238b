#pragma once

#include "platform/host/clock.h"
#include "platform/host/settings.h"
#include "platform/office/mail/mail_message.h"

#include <optional>

namespace vardel {

/// Sends mail under one of the installation's profiles. It holds no connection between messages.
class Mailer {
public:
    /// Nothing on a machine that has no mail profile.
    static std::optional<Mailer> start();

    /// Logs on at the server of the profile of that name, or of the first one when the name is blank.
    /// When that fails the user picks a profile in the logon dialog. False when that fails too.
    bool logOn(const QString& profileName);
    /// Raises an Error when it is not logged on, or the message is refused here or by the server.
    void send(const MailMessage& message, const Clock& clock = systemClock) const;

private:
    explicit Mailer(std::vector<settings::MailProfile> profiles) : m_profiles(std::move(profiles)) {}
    /// Gives the reason when it fails.
    std::optional<QString> tryLogOn(const QString& profileName);

    std::vector<settings::MailProfile> m_profiles;
    std::optional<settings::MailProfile> m_loggedOn;
};

} // namespace vardel
