#pragma once

#include <QByteArray>
#include <QString>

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

/// The characters of a document, which is in UTF-8 when it can be read so, and otherwise in Latin-1.
QString charactersOf(const QByteArray& document);

} // namespace vardel
