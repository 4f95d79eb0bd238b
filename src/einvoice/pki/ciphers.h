#pragma once

#include <QByteArray>

#include <optional>

namespace vardel::pki {

inline constexpr qsizetype tripleDesKeySize = 24;
/// Also the size of the IV.
inline constexpr qsizetype tripleDesBlockSize = 8;

std::optional<QByteArray> sha1(QByteArrayView message);

/// Triple-DES in CBC mode. Adds no padding, so the text must be a whole number of blocks.
std::optional<QByteArray> encryptTripleDes(QByteArrayView text, QByteArrayView key, QByteArrayView iv);

/// Bytes fit to be a key.
std::optional<QByteArray> randomBytes(qsizetype count);

} // namespace vardel::pki
