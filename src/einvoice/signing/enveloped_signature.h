#pragma once

#include "einvoice/signing/signer.h"

// Enveloped XML signatures, in UTF-8. Each verifies when its element is taken as a document of its own.
// Both routines give the empty result when an element to be signed is not well-formed. An element that
// holds a Signature already is signed as if it held none.

namespace vardel::signing {

/// The element with its start tag in the fixed form, and a Signature before its end tag.
QByteArray signElement(QByteArrayView element, const QString& tag, const Signer& signer);

/// The cleaned document with each `tag` element signed in its place. Between two of them, white space alone
/// is dropped, and anything else stays: the adendas of an interchange envelope, say. Empty unless the result
/// is a well-formed document, and for one in an encoding whose markup is not ASCII's.
QByteArray signDocument(QByteArrayView document, const QString& tag, const Signer& signer);

} // namespace vardel::signing
