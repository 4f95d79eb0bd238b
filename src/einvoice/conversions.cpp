#include "einvoice/conversions.h"

#include "platform/values/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace vardel {

QString cnvB64StrFromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray cnvBytesFromB64Str(const QString& base64)
{
    const auto result = QByteArray::fromBase64Encoding(base64.simplified().remove(u' ').toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray{};
}

QString cnvHexStrFromBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray cnvBytesFromHexStr(const QString& hex)
{
    // Qt would skip what is no digit, and so make a wrong key out of a mistyped one.
    static const QRegularExpression noDigit{"[^0-9A-Fa-f]"};
    if (hex.size() % 2 != 0 || hex.contains(noDigit))
        return {};
    return QByteArray::fromHex(hex.toLatin1());
}

QString cnvB64StrFromHexStr(const QString& hex)
{
    return cnvB64StrFromBytes(cnvBytesFromHexStr(hex));
}

QString cnvHexStrFromB64Str(const QString& base64)
{
    return cnvHexStrFromBytes(cnvBytesFromB64Str(base64));
}

QByteArray ConvertUTF8(const QByteArray& latin1)
{
    return fromWindowsLatin1(latin1).toUtf8();
}

QByteArray ConvertLatin1(const QByteArray& utf8)
{
    // What is not UTF-8 decodes to the replacement character, which Latin-1 lacks too.
    const QString text = QString::fromUtf8(utf8);
    return std::all_of(text.begin(), text.end(), isWindowsLatin1) ? toWindowsLatin1(text) : QByteArray{};
}

QString charactersOf(const QByteArray& document)
{
    return document.isValidUtf8() ? QString::fromUtf8(document) : fromWindowsLatin1(document);
}

} // namespace vardel
