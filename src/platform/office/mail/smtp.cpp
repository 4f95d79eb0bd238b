/*
 * Holds the two SMTP exchanges that mail needs: a logon check and the sending of one message. Each
 * builds its own Transfer, sets what is particular to it and passes it to converse(), which adds
 * server, credentials and time limits and then runs it. A failure becomes an Error that names the
 * profile.
 */
#include "platform/office/mail/smtp.h"

#include "platform/network/transfer.h"
#include "platform/values/error.h"

#include <QBuffer>

namespace vardel {
namespace {

constexpr auto protocols = "smtp,smtps";
constexpr long connectSeconds = 30;
constexpr long silenceSeconds = 120;

/// Has the exchange with the profile's server.
void converse(Transfer& transfer, const settings::MailProfile& profile)
{
    // Either one is enough to demand TLS. Without both, TLS is used when the server offers it, and
    // the mail goes unencrypted otherwise.
    const bool credentials = !profile.user.isEmpty() || !profile.password.isEmpty();
    transfer.set(CURLOPT_URL, qUtf8Printable(profile.server));
    // For an address without a scheme libcurl would otherwise guess the protocol from the host
    // name.
    transfer.set(CURLOPT_DEFAULT_PROTOCOL, "smtp");
    // Credentials written into the address would slip past the demand for TLS.
    transfer.set(CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    transfer.set(CURLOPT_USE_SSL, long{credentials ? CURLUSESSL_ALL : CURLUSESSL_TRY});
    if (credentials) {
        transfer.set(CURLOPT_USERNAME, qUtf8Printable(profile.user));
        transfer.set(CURLOPT_PASSWORD, qUtf8Printable(profile.password));
    }
    transfer.set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
    transfer.set(CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    // Under one byte a second for 120 seconds counts as a stall. There is no limit on the whole,
    // so a large attachment may take longer while it keeps moving.
    transfer.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    if (!transfer.run())
        throw Error(
            QString("Falló el servidor de correo del perfil %1: %2.").arg(profile.name, transfer.failure()));
}

size_t readContent(char* target, size_t size, size_t count, void* content)
{
    // At the end of the buffer read() gives 0, which tells libcurl that the message is complete.
    const size_t room = size * count;
    return static_cast<QBuffer*>(content)->read(target, static_cast<qint64>(room));
}

} // namespace

void checkSmtpLogon(const settings::MailProfile& profile)
{
    Transfer transfer{protocols, profile.authorities};
    // Connecting already includes the login, so a harmless command is enough to test the
    // credentials, and no mail is sent.
    transfer.set(CURLOPT_CUSTOMREQUEST, "NOOP");
    transfer.set(CURLOPT_NOBODY, 1L);
    converse(transfer, profile);
}

void sendBySmtp(const settings::MailProfile& profile, const OutgoingMail& mail)
{
    // Declared before the transfer, which holds a pointer to it, and so destroyed after it.
    QBuffer content;
    content.setData(mail.content);
    content.open(QIODevice::ReadOnly);

    Transfer transfer{protocols, profile.authorities};
    transfer.set(CURLOPT_MAIL_FROM, mail.sender.constData());
    // By libcurl's default, one refused recipient makes the whole sending fail.
    transfer.setList(CURLOPT_MAIL_RCPT, mail.recipients);
    transfer.set(CURLOPT_UPLOAD, 1L);
    transfer.set(CURLOPT_READFUNCTION, readContent);
    transfer.set(CURLOPT_READDATA, &content);
    converse(transfer, profile);
}

} // namespace vardel
