#pragma once

#include "platform/office/mail/mailer.h"

#include <memory>

namespace vardel {

/// Sends mail under a profile. Each object has a session of its own, so releasing it disturbs no other.
class zelvMail {
public:
    /// Starts the mailer and logs on; isActive() tells the outcome.
    explicit zelvMail(const QString& profile);

    /// Starts the mailer, where the machine has one.
    void getMailApplication();
    /// Logs on with the profile or, failing that, with the one that the user picks.
    void getMailSession(const QString& profile);
    bool logon() const { return m_logon; }
    bool isActive() const { return m_mailer && m_logon; }
    /// Does nothing unless the object is active. Raises an Error when the message cannot be sent.
    void newMessage(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
                    const QString& body, const QStringList& attachments = {}) const;
    void exitMailApplication();

private:
    std::optional<Mailer> m_mailer;
    bool m_logon = false;
};

/// A mail object that is ready to send, or null.
std::unique_ptr<zelvMail> getMailApplication(const QString& profile);

/// Sends a message through the mail object.
void newMessage(const zelvMail& mail, const QString& to, const QString& cc, const QString& bcc,
                const QString& subject, const QString& body, const QStringList& attachments = {});

} // namespace vardel
