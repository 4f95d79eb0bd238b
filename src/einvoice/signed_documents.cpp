/*
 * Passes signing requests to the current certificate session, and picks digests out of text that
 * is already signed.
 */
#include "einvoice/signed_documents.h"

#include "einvoice/certificate_session.h"
#include "einvoice/xml/markup.h"
#include "lib/text/xml_scanning.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

namespace vardel {

QByteArray xCryptoSign(int mode, const QByteArray& text, const QString& tag, int includeCertificate,
                       const Clock& clock)
{
    constexpr int oneElement = 2;
    xCryptoUtils* session = checkedSession(clock);
    if (!session)
        return {};
    // Only SignXML receives includeCertificate; in mode 2 the argument has no effect.
    return mode == oneElement ? session->SignTag2(text, tag)
                              : session->SignXML(text, tag, includeCertificate);
}

QString xGetDigest(const QByteArray& text)
{
    return getValue(gettoken(text, "DigestValue", 1));
}

QString xGetHash(const QByteArray& text, const Decimal& type, const QString& series, const Decimal& number)
{
    // The three elements form one key in this order, each followed by a single line feed.
    const QString key = xml::element("TipoCFE", numberText(type, 3)) + u'\n' +
                        xml::element("Serie", trimBlanks(series)) + u'\n' +
                        xml::element("Nro", number.toString(0)) + u'\n';
    // The CFE is cut out first because xGetDigest takes the first DigestValue it meets.
    return xGetDigest(getEnvToken(text, key.toUtf8(), "CFE", 1));
}

} // namespace vardel
