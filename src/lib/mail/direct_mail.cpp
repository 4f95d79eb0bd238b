/*
 * Keeps one mail session for the process in a function-local static. xmLogin fills it, xmSend uses
 * it and xmLogout releases it; the last two raise an Error while it is empty.
 */
#include "lib/mail/direct_mail.h"

#include "lib/mail/mail_sender.h"
#include "platform/values/error.h"

namespace vardel {
namespace {

std::unique_ptr<zelvMail>& xmailer()
{
    static std::unique_ptr<zelvMail> mailer;
    return mailer;
}

void requireSession()
{
    if (!xmailer())
        throw Error("No se inició la sesión de correo.");
}

} // namespace

int xmLogin(const QString& profile)
{
    // Replaces any earlier session, even when the logon fails, because null is then stored.
    xmailer() = getMailApplication(profile);
    return xmailer() ? 0 : 1;
}

void xmSend(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
            const QString& text, const QString& attachment)
{
    requireSession();
    xmailer()->newMessage(to, cc, bcc, subject, text, {attachment});
}

void xmLogout()
{
    requireSession();
    xmailer().reset();
}

} // namespace vardel
