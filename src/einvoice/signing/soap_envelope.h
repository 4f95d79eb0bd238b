#pragma once

#include "einvoice/services/operations.h"
#include "einvoice/signing/signer.h"

namespace vardel::signing {

/// The SOAP 1.1 envelope of an operation, with its Body signed under WS-Security 1.0.
/// A reception's payload is a document, and travels escaped. A query's payload is
/// markup, and the result is empty when that is not well-formed.
QString soapEnvelope(const services::Operation& operation, const QString& payload, const Signer& signer);

} // namespace vardel::signing
