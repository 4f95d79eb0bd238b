#include "platform/network/transfer.h"

#include "platform/host/messages.h"
#include "platform/host/paths.h"

#include <QFile>
#include <QScopeGuard>

namespace vardel {

Transfer::Transfer(const char* protocols, const QString& authoritiesFile)
{
    set(CURLOPT_ERRORBUFFER, m_reason.data());
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authoritiesFile.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(hostPath(authoritiesFile)).constData());
}

void Transfer::setList(CURLoption option, const QByteArrayList& entries)
{
    auto& list = m_lists.emplace_back();
    for (const QByteArray& entry : entries) {
        curl_slist* head = curl_slist_append(list.get(), entry.constData());
        if (!head)
            keepFailure(CURLE_OUT_OF_MEMORY);
        else if (!list)
            list.reset(head);
    }
    set(option, list.get());
}

bool Transfer::run()
{
    const CHandle<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
    if (curl_multi_add_handle(driver.get(), m_handle.get()) != CURLM_OK)
        keepFailure(CURLE_FAILED_INIT);
    const auto detach = qScopeGuard([&] { curl_multi_remove_handle(driver.get(), m_handle.get()); });
    if (m_result != CURLE_OK)
        return false;

    // Driven from here, not from a callback, because keepResponsive may throw and libcurl is C.
    constexpr int repaintMilliseconds = 50;
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           curl_multi_poll(driver.get(), nullptr, 0, repaintMilliseconds, nullptr) == CURLM_OK)
        messages().keepResponsive();

    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
    keepFailure(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    return m_result == CURLE_OK;
}

QString Transfer::failure() const
{
    return m_reason[0] ? m_reason.data() : curl_easy_strerror(m_result);
}

void Transfer::keepFailure(CURLcode result)
{
    if (m_result == CURLE_OK)
        m_result = result;
}

} // namespace vardel
