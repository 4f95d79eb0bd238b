#pragma once

#include <QByteArray>
#include <QString>

// Texts as the system's tables hold them: of a fixed width, filled with blanks, in Windows Latin-1.
// "Blank" always means the space character alone.

namespace vardel {

/// Filled on the right, or cut, to exactly `width` characters.
QString padRight(const QString& text, qsizetype width, QChar fill = u' ');
/// Filled on the left to exactly `width` characters; a longer text keeps its beginning.
QString padLeft(const QString& text, qsizetype width, QChar fill = u' ');

QString trimRight(const QString& text);
QString trimLeft(const QString& text);
QString trimBlanks(const QString& text);
bool isBlank(QStringView text);

/// 0 to 9. QChar::isDigit also takes the digits of other scripts.
constexpr bool isAsciiDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// A to Z in either case. QChar::isLetter also takes other scripts', and QChar::toLower makes a k of the
/// Kelvin sign.
constexpr bool isAsciiLetter(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

/// Upper and lower case, one character for one, never leaving Windows Latin-1.
QString upperCase(QString text);
QString lowerCase(QString text);

/// Every one of the 256 bytes has a character of its own, so any bytes survive the round trip.
QString fromWindowsLatin1(QByteArrayView bytes);
/// A character that the code page lacks becomes "?".
QByteArray toWindowsLatin1(QStringView text);
bool isWindowsLatin1(QChar character);

/// Case-sensitive match of the whole text: "%" stands for any run of characters, "_" for one.
bool matchesPattern(QStringView text, QStringView pattern);

} // namespace vardel
