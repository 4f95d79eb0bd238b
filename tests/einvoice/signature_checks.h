#pragma once

#include <QByteArrayList>
#include <QString>

#include <gtest/gtest.h>

namespace vardel::test {

/// Whether xmlsec1 accepts the enveloped signature of a document, trusting only that certificate.
testing::AssertionResult signatureVerifies(const QByteArray& document, const QString& certificateFile);

/// Every `tag` element of a signed text, each a document of its own.
QByteArrayList signedElements(const QByteArray& text, const QByteArray& tag = "CFE");

/// The IV and key that the first CipherValue of an encrypted document wraps for the holder of
/// "dgiprueba.key", unwrapped by the `openssl` program.
QByteArray recipientsIvAndKey(const QByteArray& document);
/// What that holder reads in the second CipherValue, deciphered by the `openssl` program.
QByteArray decryptedByRecipient(const QByteArray& document);

} // namespace vardel::test
