/*
 * Runs one libcurl exchange and explains its failure in Spanish. The constructor and the callers
 * set options first, then run() drives the exchange, and failure() is meaningful once run() has
 * returned false. All steps share m_result, which keeps the first error, so a refused option stops
 * run() before any traffic. While the exchange runs, takeReply() gathers the server's reply lines
 * and keeps the last refusal for failure() to quote.
 */
#include "platform/network/transfer.h"

#include "platform/host/messages.h"
#include "platform/host/paths.h"

#include <QFile>
#include <QScopeGuard>

namespace vardel {

namespace {

/// Why libcurl gave up, as the user is told it.
QString reasonOf(CURLcode result)
{
    // No branch gives an empty text, which failure() relies on when it changes the first letter.
    // Codes without a text of their own are shown by number.
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "la dirección del servidor no es de un protocolo que se pueda usar aquí";
    case CURLE_URL_MALFORMAT:
        return "la dirección del servidor no es válida";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "no se encuentra el servidor intermediario (proxy)";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "no se encuentra el servidor con ese nombre";
    case CURLE_COULDNT_CONNECT:
        return "el servidor no acepta la conexión";
    case CURLE_WEIRD_SERVER_REPLY:
        return "el servidor dio una respuesta que no se entiende";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "el servidor negó el acceso";
    case CURLE_OPERATION_TIMEDOUT:
        return "el servidor no respondió a tiempo";
    case CURLE_SEND_ERROR:
        return "el servidor no aceptó lo que se le envió, o se cortó la conexión";
    case CURLE_RECV_ERROR:
        return "se cortó la conexión mientras se esperaba la respuesta del servidor";
    case CURLE_GOT_NOTHING:
        return "el servidor cerró la conexión sin responder";
    case CURLE_LOGIN_DENIED:
        return "el servidor no aceptó el usuario o la contraseña";
    case CURLE_AUTH_ERROR:
        return "el servidor no ofrece una forma de identificarse que se pueda usar";
    case CURLE_USE_SSL_FAILED:
        return "el servidor no ofrece una conexión cifrada, y sin ella no se le envían credenciales";
    case CURLE_SSL_CONNECT_ERROR:
        return "no se pudo establecer la conexión cifrada con el servidor";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "el certificado del servidor no está firmado por una autoridad de confianza o es de otro "
               "nombre";
    case CURLE_SSL_CACERT_BADFILE:
        return "no se puede leer el archivo de autoridades de certificación";
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
        return "la conexión cifrada no se puede preparar en este equipo";
    case CURLE_READ_ERROR:
    case CURLE_ABORTED_BY_CALLBACK:
        return "no se pudo leer lo que había que enviar";
    case CURLE_OUT_OF_MEMORY:
        return "no queda memoria";
    case CURLE_FAILED_INIT:
    case CURLE_UNKNOWN_OPTION:
    case CURLE_NOT_BUILT_IN:
    case CURLE_BAD_FUNCTION_ARGUMENT:
        return "no se pudo preparar la comunicación con el servidor";
    default:
        return QString("falló la comunicación con el servidor (error %1)").arg(static_cast<int>(result));
    }
}

/// A reply of a mail server that refuses what was asked: its code begins with 4 or 5.
bool isRefusal(const QString& reply)
{
    // The length is tested first, so that the indexing stays in range. "550 No such user" is a
    // refusal; "250 OK" and "221 Bye" are not.
    return reply.size() >= 3 && (reply[0] == u'4' || reply[0] == u'5') && reply[1].isDigit() &&
           reply[2].isDigit();
}

} // namespace

// Failures of these calls are kept, not thrown. If libcurl gave no handle at all, the first set()
// already records an error, and run() returns false.
Transfer::Transfer(const char* protocols, const QString& authoritiesFile)
{
    set(CURLOPT_PROTOCOLS_STR, protocols);
    // A mail server's replies come here, so that a refusal can be told in its own words.
    set(CURLOPT_HEADERFUNCTION, takeReply);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // libcurl copies string options, so the temporary file name may die after this call. When no
    // file is given, the option stays untouched and libcurl's default authorities apply.
    if (!authoritiesFile.isEmpty())
        set(CURLOPT_CAINFO, QFile::encodeName(hostPath(authoritiesFile)).constData());
}

// libcurl keeps only the pointer to such a list and does not copy it. The list therefore lives in
// m_lists, which outlasts m_handle because members are destroyed in reverse order. With no entries
// the option is set to null.
void Transfer::setList(CURLoption option, const QByteArrayList& entries)
{
    auto& list = m_lists.emplace_back();
    for (const QByteArray& entry : entries) {
        // Appending to a list that has entries returns the same head, so only the first result is
        // stored; resetting to that same pointer later would free the list in use. After a failed
        // append the old list stays valid, and the kept error makes run() fail.
        curl_slist* head = curl_slist_append(list.get(), entry.constData());
        if (!head)
            keepFailure(CURLE_OUT_OF_MEMORY);
        else if (!list)
            list.reset(head);
    }
    set(option, list.get());
}

// Uses a multi handle so that the wait is cut into short pieces. An error recorded earlier by
// set() or setList() ends it before anything is sent.
bool Transfer::run()
{
    const CHandle<CURLM, curl_multi_cleanup> driver{curl_multi_init()};
    if (curl_multi_add_handle(driver.get(), m_handle.get()) != CURLM_OK)
        keepFailure(CURLE_FAILED_INIT);
    // Detaches on every way out, including an exception from keepResponsive(). It is declared
    // after the driver, so it runs before the driver is cleaned up.
    const auto detach = qScopeGuard([&] { curl_multi_remove_handle(driver.get(), m_handle.get()); });
    if (m_result != CURLE_OK)
        return false;

    // Driven from here, not from a callback, because keepResponsive may throw and libcurl is C.
    constexpr int repaintMilliseconds = 50;
    int running = 0;
    // Each turn does the work that is ready, then waits for the network for 50 ms at most, then
    // lets the window repaint. The loop ends when no transfer is running or when libcurl reports
    // an error.
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 &&
           curl_multi_poll(driver.get(), nullptr, 0, repaintMilliseconds, nullptr) == CURLM_OK)
        messages().keepResponsive();

    int queued = 0;
    // The finished transfer leaves one message with its result. There is none when the loop broke
    // off early, and that counts as a failure too.
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
    keepFailure(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    return m_result == CURLE_OK;
}

QString Transfer::failure() const
{
    // The server's words are added only to a real failure: an exchange can succeed although an
    // earlier command was refused.
    QString reason = reasonOf(m_result);
    reason.front() = reason.front().toUpper();
    if (m_result != CURLE_OK && !m_refusal.isEmpty())
        reason += " (el servidor respondió: " + m_refusal + u')';
    return reason;
}

// libcurl calls this for each line of a reply, through a plain C pointer, so it is static and gets
// its object back from CURLOPT_HEADERDATA. That stored address is one reason why a Transfer must
// not move.
size_t Transfer::takeReply(char* text, size_t size, size_t count, void* transfer)
{
    const size_t length = size * count;
    const QString line = QString::fromUtf8(text, static_cast<qsizetype>(length)).trimmed();
    auto& self = *static_cast<Transfer*>(transfer);
    // The lines of a reply but its last have a hyphen after the code.
    self.m_replyLines << line.mid(4);
    // The reply is complete at a line without the hyphen: "550-No such" followed by "550 user" is
    // kept as "550 No such user". A bare code such as "250" is shorter than four characters and
    // also ends a reply.
    if (line.size() < 4 || line[3] != u'-') {
        // After a refusal libcurl still says goodbye, and the goodbye's answer says nothing of the failure.
        if (const QString reply = line.left(3) + u' ' + self.m_replyLines.join(u' ').simplified();
            isRefusal(reply))
            self.m_refusal = reply;
        self.m_replyLines.clear();
    }
    // Any other count would make libcurl abort the exchange.
    return length;
}

// The first failure wins, because later ones are often only its consequences, and a later success
// must not hide it.
void Transfer::keepFailure(CURLcode result)
{
    if (m_result == CURLE_OK)
        m_result = result;
}

} // namespace vardel
