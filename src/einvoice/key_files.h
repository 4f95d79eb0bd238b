#pragma once

#include <QString>

namespace vardel {

/// Writes the certificate of `file`.pfx beside it, as .cer (DER) and as .pem. Gives 0, -1 when there is
/// no such file, or another negative number, which pkiErrorLookup explains.
int xmakecert(const QString& file, const QString& password);

// Keys as PEM texts, out of files in PEM or DER; empty when the file does not give one.
QString rsaReadPrivateKey(const QString& encryptedFile, const QString& password);
QString rsaReadPrivateKeyInfo(const QString& unencryptedFile);
QString rsaReadPublicKey(const QString& file);
QString rsaGetPublicKeyFromCert(const QString& certificateFile);

/// The certificate's public key as an RSAKeyValue element; empty, after a message, when it has none.
QString GetRSAKeyValueFromCert(const QString& certificateFile);

/// The text of the PKI layer's most recent failure.
QString pkiGetLastError();
/// The text of one of its failure codes.
QString pkiErrorLookup(int code);

} // namespace vardel
