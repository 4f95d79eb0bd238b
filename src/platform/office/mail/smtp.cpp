#include "platform/office/mail/smtp.h"

#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/c_handle.h"
#include "platform/values/error.h"

#include <QBuffer>
#include <QFile>
#include <QScopeGuard>

#include <curl/curl.h>

#include <array>

namespace vardel {
namespace {

constexpr long connectSeconds = 30;
constexpr long silenceSeconds = 120;

/// One conversation with a profile's server.
class Conversation {
public:
    explicit Conversation(const settings::MailProfile& profile) : m_profileName(profile.name)
    {
        const bool credentials = !profile.user.isEmpty() || !profile.password.isEmpty();
        set(CURLOPT_ERRORBUFFER, m_reason.data());
        set(CURLOPT_URL, qUtf8Printable(profile.server));
        set(CURLOPT_DEFAULT_PROTOCOL, "smtp");
        set(CURLOPT_PROTOCOLS_STR, "smtp,smtps");
        // Credentials written into the address would slip past the demand for TLS.
        set(CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
        set(CURLOPT_USE_SSL, long{credentials ? CURLUSESSL_ALL : CURLUSESSL_TRY});
        if (credentials) {
            set(CURLOPT_USERNAME, qUtf8Printable(profile.user));
            set(CURLOPT_PASSWORD, qUtf8Printable(profile.password));
        }
        if (!profile.authorities.isEmpty())
            set(CURLOPT_CAINFO, QFile::encodeName(hostPath(profile.authorities)).constData());
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, silenceSeconds);
    }
    Q_DISABLE_COPY_MOVE(Conversation)

    template <typename Argument>
    void set(CURLoption option, Argument argument)
    {
        check(curl_easy_setopt(m_transfer.get(), option, argument));
    }

    void run()
    {
        const CHandle<CURLM, curl_multi_cleanup> loop{curl_multi_init()};
        curl_multi_add_handle(loop.get(), m_transfer.get());
        const auto detach = qScopeGuard([&] { curl_multi_remove_handle(loop.get(), m_transfer.get()); });

        int count = 0;
        while (curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0) {
            curl_multi_poll(loop.get(), nullptr, 0, 50, nullptr);
            messages().keepResponsive();
        }
        const CURLMsg* outcome = curl_multi_info_read(loop.get(), &count);
        check(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    }

private:
    void check(CURLcode result) const
    {
        if (result != CURLE_OK)
            throw Error(QString("Falló el servidor de correo del perfil %1: %2")
                            .arg(m_profileName, m_reason[0] ? m_reason.data() : curl_easy_strerror(result)));
    }

    QString m_profileName;
    std::array<char, CURL_ERROR_SIZE> m_reason{};
    CHandle<CURL, curl_easy_cleanup> m_transfer{curl_easy_init()};
};

size_t readContent(char* target, size_t size, size_t count, void* content)
{
    const size_t room = size * count;
    return static_cast<QBuffer*>(content)->read(target, static_cast<qint64>(room));
}

} // namespace

void checkSmtpLogon(const settings::MailProfile& profile)
{
    Conversation conversation{profile};
    conversation.set(CURLOPT_CUSTOMREQUEST, "NOOP");
    conversation.set(CURLOPT_NOBODY, 1L);
    conversation.run();
}

void sendBySmtp(const settings::MailProfile& profile, const OutgoingMail& mail)
{
    CHandle<curl_slist, curl_slist_free_all> recipients;
    for (const QByteArray& address : mail.recipients)
        recipients.reset(curl_slist_append(recipients.release(), address.constData()));
    QBuffer content;
    content.setData(mail.content);
    content.open(QIODevice::ReadOnly);

    Conversation conversation{profile};
    conversation.set(CURLOPT_MAIL_FROM, mail.sender.constData());
    conversation.set(CURLOPT_MAIL_RCPT, recipients.get());
    conversation.set(CURLOPT_UPLOAD, 1L);
    conversation.set(CURLOPT_READFUNCTION, readContent);
    conversation.set(CURLOPT_READDATA, &content);
    conversation.run();
}

} // namespace vardel
