#pragma once

#include "platform/values/value.h"

// Process-wide settings under keys made of letters, digits and "_", in any case.

namespace vardel {

/// Stores a value; a text is stored in capitals. Raises an Error when the key is not a valid one.
void setLocals(const QString& key, const Value& value);

/// The value of a setting; the empty text when there is none.
Value getLocals(const QString& key);

/// Stores the "key = value" lines of a file in Windows Latin-1, as texts. Any other line is skipped, and
/// a missing file changes nothing. Beyond 254 characters, the rest of a line is a line of its own.
void loadLocals(const QString& path);

} // namespace vardel
