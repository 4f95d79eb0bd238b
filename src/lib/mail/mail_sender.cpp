/*
 * Wraps a Mailer and its logon state in an object that counts as active only with both. The
 * constructor starts the mailer first and logs on second, and the free getMailApplication turns an
 * inactive object into null.
 */
#include "lib/mail/mail_sender.h"

namespace vardel {

zelvMail::zelvMail(const QString& profile)
{
    getMailApplication();
    getMailSession(profile);
}

void zelvMail::getMailApplication()
{
    // A mailer that is already running is kept.
    if (!m_mailer)
        m_mailer = Mailer::start();
}

void zelvMail::getMailSession(const QString& profile)
{
    // Without a mailer this is false, and a failed second logon also ends the active state.
    m_logon = m_mailer && m_mailer->logOn(profile);
}

void zelvMail::newMessage(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
                          const QString& body, const QStringList& attachments) const
{
    if (isActive())
        m_mailer->send({to, cc, bcc, subject, body, attachments});
}

void zelvMail::exitMailApplication()
{
    // The object can be used again through getMailApplication and then getMailSession.
    m_mailer.reset();
    m_logon = false;
}

std::unique_ptr<zelvMail> getMailApplication(const QString& profile)
{
    auto mail = std::make_unique<zelvMail>(profile);
    return mail->isActive() ? std::move(mail) : nullptr;
}

void newMessage(const zelvMail& mail, const QString& to, const QString& cc, const QString& bcc,
                const QString& subject, const QString& body, const QStringList& attachments)
{
    mail.newMessage(to, cc, bcc, subject, body, attachments);
}

} // namespace vardel
