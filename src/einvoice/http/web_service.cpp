/*
 * Posts an envelope with libcurl and collects the answer in memory. serviceUrl builds the address,
 * create turns one without a host down, and callws makes the call, with its request and answer
 * held in locals until the transfer ends.
 */
#include "einvoice/http/web_service.h"

#include "einvoice/conversions.h"
#include "platform/host/messages.h"
#include "platform/host/settings.h"
#include "platform/network/transfer.h"

namespace vardel {
namespace {

constexpr long connectSeconds = 20;
constexpr qsizetype largestAnswer = 64 << 20;

// libcurl passes a size of 1, so count is the number of bytes. Returning another number stops the
// transfer, which is how an answer above 64 MiB (67108864 bytes) ends as an empty result.
size_t collect(char* data, size_t /*size*/, size_t count, void* answer)
{
    auto& bytes = *static_cast<QByteArray*>(answer);
    bytes.append(data, static_cast<qsizetype>(count));
    return bytes.size() <= largestAnswer ? count : 0;
}

} // namespace

std::optional<WebService> WebService::create(const QUrl& url)
{
    if (url.isValid() && !url.host().isEmpty())
        return WebService{url};
    messages().status("En este Puesto no ha sido Registrada la Biblioteca para consumir WebServices");
    return std::nullopt;
}

QString WebService::callws(const QString& soapAction, const QString& /*taxNumber*/,
                           const QString& envelope) const
{
    const QByteArray request = envelope.toUtf8();
    QByteArray answer;
    Transfer transfer{"http,https", settings::trustedAuthoritiesFile()};
    transfer.set(CURLOPT_URL, wsurl.toEncoded().constData());
    transfer.set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
    transfer.set(CURLOPT_TIMEOUT, static_cast<long>(settings::webServiceSeconds()));
    // The empty Expect keeps libcurl from waiting for a go-ahead before a long envelope.
    transfer.setList(CURLOPT_HTTPHEADER, {"Content-Type: text/xml; charset=utf-8",
                                          "SOAPAction: \"" + soapAction.toUtf8() + '"', "Expect:"});
    // libcurl keeps this pointer without copying the bytes, so request has to outlive run().
    transfer.set(CURLOPT_POSTFIELDS, request.constData());
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.size()));
    transfer.set(CURLOPT_WRITEFUNCTION, collect);
    transfer.set(CURLOPT_WRITEDATA, &answer);
    return transfer.run() ? charactersOf(answer) : QString{};
}

QUrl serviceUrl(const QString& scheme, const QString& host, const QString& path, int usualPort)
{
    QUrl url{path};
    url.setScheme(scheme);
    url.setAuthority(host, QUrl::StrictMode);
    // A port in host wins: "name:8443" keeps 8443 with a usual port of 443, while "name" gets 443.
    if (url.isValid() && url.port() < 0)
        url.setPort(usualPort);
    return url;
}

} // namespace vardel
