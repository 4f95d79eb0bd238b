#pragma once

#include "platform/values/text.h"

#include <QByteArrayList>

namespace vardel::pki {

/// The bytes that a pass phrase may have had when its file was made. Programs differ on characters
/// above 127, which scrambled pass phrases are full of: they take the character itself, the character
/// with the number of its byte, or the bare byte.
inline QByteArrayList spellingsOf(const QString& passPhrase)
{
    QByteArrayList spellings{passPhrase.toUtf8()};
    const QByteArray bytes = toWindowsLatin1(passPhrase);
    for (const QByteArray& other : {QString::fromLatin1(bytes).toUtf8(), bytes}) {
        if (!spellings.contains(other))
            spellings << other;
    }
    return spellings;
}

} // namespace vardel::pki
