#pragma once

#include <QString>

// The form in which all programs of the system store passwords. It hides them from a glance and is no
// encryption: the same routine scrambles and unscrambles.

namespace vardel {

/// Substitutes each character by its code in Windows Latin-1; the length stays.
QString xencripta(const QString& text);

/// The stored form of a user's password: the text filled or cut to 10 characters, then scrambled.
QString encripta(const QString& text);

} // namespace vardel
