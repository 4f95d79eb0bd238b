#pragma once

#include <QByteArray>

namespace vardel {

/// Replaces the document's first Compl_Fiscal_Data element by an EncryptedData element that only the
/// holder of the certificate "dgiprueba.pem", in the working directory, can read. The document comes back
/// unchanged when it has no such element, that certificate cannot be read, or the content key or IV is
/// set to something unusable.
QByteArray xtriple(const QByteArray& document);

} // namespace vardel
