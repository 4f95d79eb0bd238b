#pragma once

#include "platform/values/c_handle.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <curl/curl.h>

#include <vector>

namespace vardel {

/// One exchange with a server, through libcurl. Under TLS the server's certificate and name are verified.
class Transfer {
public:
    /// `protocols` are the only ones that it may speak, as "http,https". `authoritiesFile` holds the
    /// certificate authorities to trust; when it is empty, they are the system's.
    Transfer(const char* protocols, const QString& authoritiesFile);
    Q_DISABLE_COPY_MOVE(Transfer)

    /// An option that libcurl refuses may be a safeguard, so `run` then fails without connecting.
    template <typename Argument>
    void set(CURLoption option, Argument argument)
    {
        keepFailure(curl_easy_setopt(m_handle.get(), option, argument));
    }
    void setList(CURLoption option, const QByteArrayList& entries);

    /// True when the exchange came to its end. The window keeps repainting meanwhile.
    [[nodiscard]] bool run();
    /// Why it did not, in Spanish; after it, the server's own words when it refused a request.
    QString failure() const;

private:
    static size_t takeReply(char* text, size_t size, size_t count, void* transfer);
    void keepFailure(CURLcode result);

    CURLcode m_result = CURLE_OK;
    /// The last refusal of a mail server, as one line.
    QString m_refusal;
    /// The lines of the reply that is coming.
    QStringList m_replyLines;
    std::vector<CHandle<curl_slist, curl_slist_free_all>> m_lists;
    /// Last, because it points into the members above until it is released.
    CHandle<CURL, curl_easy_cleanup> m_handle{curl_easy_init()};
};

} // namespace vardel
