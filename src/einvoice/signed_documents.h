#pragma once

#include "platform/host/clock.h"
#include "platform/values/decimal.h"

namespace vardel {

/// Signs a text in Latin-1 or UTF-8 with the session's certificate. Mode 2 takes it as one `tag` element
/// and does not clean it; any other mode cleans it to ASCII and signs each `tag` element in its place, as
/// SignXML tells. A byte that is not part of UTF-8 counts as Latin-1, and alone. The result is in
/// UTF-8. It is empty without a session, with an expired certificate, and when an element is not well-formed;
/// in mode 1 also when the document is not, or is in an encoding whose markup is not ASCII's. A Signature
/// that an element holds already is replaced.
QByteArray xCryptoSign(int mode, const QByteArray& text, const QString& tag, int includeCertificate = 1,
                       const Clock& clock = systemClock);

/// The first DigestValue of a signed text; empty when it has none.
QString xGetDigest(const QByteArray& text);

/// The DigestValue of the CFE whose TipoCFE, Serie and Nro, on three lines of their own, are those given;
/// empty when the text has none.
QString xGetHash(const QByteArray& text, const Decimal& type, const QString& series, const Decimal& number);

} // namespace vardel
