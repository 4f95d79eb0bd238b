/*
 * Keeps one loaded certificate for the process: opening fills it, signing code borrows a pointer
 * to it, and closing or expiry empties it.
 */
#include "einvoice/certificate_session.h"

#include "einvoice/pki/decpki.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

std::optional<xCryptoUtils>& xCryptoPub()
{
    // Statics end in reverse order: this way the key is released before OpenSSL shuts down.
    decpki();
    static std::optional<xCryptoUtils> session;
    return session;
}

} // namespace

QString xCrypCreate(const QString& file, const QString& password, const Clock& clock)
{
    const QString name = lowerCase(trimBlanks(file));
    const QString base = name.endsWith(".pem") ? name.chopped(4) : name;
    auto& session = xCryptoPub();
    // The load stores its base in lower case without .pem, so "Firma.PEM" matches an open "firma".
    if (session && (base.isEmpty() || base == session->_base))
        return session->x509certificate;

    session.reset();
    xCryptoUtils loaded;
    if (loaded.FindCertificate(name, trimBlanks(password), clock).isEmpty())
        return {};
    return session.emplace(std::move(loaded)).x509certificate;
}

int xCrypClose()
{
    xCryptoPub().reset();
    return 0;
}

int xBye()
{
    return xCrypClose();
}

xCryptoUtils* checkedSession(const Clock& clock)
{
    auto& session = xCryptoPub();
    if (session && session->reportIfExpired(clock))
        session.reset();
    // The pointer goes into the static optional: it dangles once the session is closed or another
    // is opened.
    return session ? &*session : nullptr;
}

} // namespace vardel
