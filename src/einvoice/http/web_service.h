#pragma once

#include <QUrl>

#include <optional>

namespace vardel {

/// The web-service component: posts SOAP 1.1 envelopes to one URL.
///
/// It takes and gives plain text and speaks UTF-8 on the wire. Over HTTPS the server's certificate and
/// host name are verified. The window keeps repainting while a call waits.
class WebService {
public:
    QUrl wsurl;

    /// Nothing, after a note on the message line, when the installation has set no host for the service.
    static std::optional<WebService> create(const QUrl& url);

    /// The whole answer, whatever its HTTP status; empty when none arrived whole and in time.
    /// The services know the sender from the envelope, so the tax number is not sent.
    QString callws(const QString& soapAction, const QString& taxNumber, const QString& envelope) const;
};

/// The URL of `path` on a host given as "name" or "name:port"; it has no host when that is empty.
QUrl serviceUrl(const QString& scheme, const QString& host, const QString& path, int usualPort = -1);

} // namespace vardel
