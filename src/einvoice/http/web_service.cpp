#include "einvoice/http/web_service.h"

#include "einvoice/conversions.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/host/settings.h"
#include "platform/values/c_handle.h"

#include <QFile>
#include <QScopeGuard>

#include <curl/curl.h>

namespace vardel {
namespace {

using HeaderList = CHandle<curl_slist, curl_slist_free_all>;

constexpr long connectSeconds = 20;
constexpr int repaintMilliseconds = 50;
constexpr qsizetype largestAnswer = 64 << 20;

size_t collect(char* data, size_t /*size*/, size_t count, void* answer)
{
    auto& bytes = *static_cast<QByteArray*>(answer);
    bytes.append(data, static_cast<qsizetype>(count));
    return bytes.size() <= largestAnswer ? count : 0;
}

HeaderList soapHeaders(const QString& soapAction)
{
    // The empty Expect keeps libcurl from waiting for a go-ahead before a long envelope.
    const QByteArray lines[] = {"Content-Type: text/xml; charset=utf-8",
                                "SOAPAction: \"" + soapAction.toUtf8() + '"', "Expect:"};
    HeaderList headers;
    for (const QByteArray& line : lines) {
        curl_slist* head = curl_slist_append(headers.get(), line.constData());
        if (!head)
            return nullptr;
        if (!headers)
            headers.reset(head);
    }
    return headers;
}

void secure(CURL* transfer)
{
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (const QString authorities = settings::trustedAuthoritiesFile(); !authorities.isEmpty())
        curl_easy_setopt(transfer, CURLOPT_CAINFO, QFile::encodeName(hostPath(authorities)).constData());
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(settings::webServiceSeconds()));
}

/// Driven from here, not from a callback, because keepResponsive may throw and libcurl is C.
bool perform(CURL* transfer)
{
    const CHandle<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
    if (!driver || curl_multi_add_handle(driver.get(), transfer) != CURLM_OK)
        return false;
    const auto detach = qScopeGuard([&] { curl_multi_remove_handle(driver.get(), transfer); });

    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           curl_multi_poll(driver.get(), nullptr, 0, repaintMilliseconds, nullptr) == CURLM_OK)
        messages().keepResponsive();

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
    return outcome && outcome->data.result == CURLE_OK;
}

} // namespace

std::optional<WebService> WebService::create(const QUrl& url)
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (ready && url.isValid() && !url.host().isEmpty())
        return WebService{url};
    messages().status("En este Puesto no ha sido Registrada la Biblioteca para consumir WebServices");
    return std::nullopt;
}

QString WebService::callws(const QString& soapAction, const QString& /*taxNumber*/,
                           const QString& envelope) const
{
    const QByteArray request = envelope.toUtf8();
    QByteArray answer;
    const HeaderList headers = soapHeaders(soapAction);
    const CHandle<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
    if (!headers || !transfer)
        return {};

    secure(transfer.get());
    curl_easy_setopt(transfer.get(), CURLOPT_URL, wsurl.toEncoded().constData());
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDS, request.constData());
    curl_easy_setopt(transfer.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.size()));
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &answer);
    return perform(transfer.get()) ? charactersOf(answer) : QString{};
}

QUrl serviceUrl(const QString& scheme, const QString& host, const QString& path, int usualPort)
{
    QUrl url{path};
    url.setScheme(scheme);
    url.setAuthority(host, QUrl::StrictMode);
    if (url.isValid() && url.port() < 0)
        url.setPort(usualPort);
    return url;
}

} // namespace vardel
