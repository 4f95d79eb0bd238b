#pragma once

#include "einvoice/crypto_utils.h"

// The certificate session: the one certificate that the whole process signs with.

namespace vardel {

/// Opens the session with a certificate file and its password, and gives the certificate in base64.
/// An open session is kept when the name is its own or empty. When the certificate cannot be loaded a
/// message says why, the result is empty and no session remains.
QString xCrypCreate(const QString& file, const QString& password, const Clock& clock = systemClock);

/// Both end the session and give 0.
int xCrypClose();
int xBye();

/// The session to sign with. Null when there is none, or when its certificate has expired; then a message
/// says so and the session ends.
xCryptoUtils* checkedSession(const Clock& clock);

} // namespace vardel
