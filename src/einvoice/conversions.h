#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Each conversion gives an empty result for input that is not of its kind.

namespace vardel {

QString cnvB64StrFromBytes(const QByteArray& bytes);
/// Blanks and line breaks in the text are passed over.
QByteArray cnvBytesFromB64Str(const QString& base64);
/// In capitals.
QString cnvHexStrFromBytes(const QByteArray& bytes);
QByteArray cnvBytesFromHexStr(const QString& hex);
QString cnvB64StrFromHexStr(const QString& hex);
QString cnvHexStrFromB64Str(const QString& base64);

/// From Windows Latin-1 to UTF-8.
QByteArray ConvertUTF8(const QByteArray& latin1);
/// From UTF-8 to Windows Latin-1; empty also for a character that Latin-1 lacks.
QByteArray ConvertLatin1(const QByteArray& utf8);

/// One character of a text in UTF-8, and the bytes that it takes.
struct Utf8Character {
    char32_t character;
    qsizetype length;
};

/// The character that the bytes begin with, when they begin with a whole UTF-8 sequence of one.
std::optional<Utf8Character> utf8CharacterAt(QByteArrayView bytes);

/// The characters of a document in UTF-8 or Latin-1. Each sequence that is UTF-8 is read so, and any other
/// byte as Windows Latin-1: a document in Latin-1 is read whole, and a stray byte in one in UTF-8 costs no
/// other character.
QString charactersOf(const QByteArray& document);

} // namespace vardel
