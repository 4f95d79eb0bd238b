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

std::optional<Utf8Character> utf8CharacterAt(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        return Utf8Character{lead, 1};
    // The lead byte tells the length and the first bits; the smallest character of each length, and the
    // surrogates, which UTF-8 does not carry, rule out what is written longer than it need be.
    static constexpr struct {
        unsigned char mask, lead;
        char32_t smallest;
    } forms[] = {{0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};
    for (qsizetype length = 2; length <= 4; ++length) {
        const auto& form = forms[length - 2];
        if ((lead & form.mask) != form.lead)
            continue;
        if (bytes.size() < length)
            return std::nullopt;
        char32_t character = lead & ~form.mask & 0xFF;
        for (qsizetype at = 1; at < length; ++at) {
            const auto next = static_cast<unsigned char>(bytes[at]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            character = character << 6 | (next & 0x3F);
        }
        if (character < form.smallest || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
            return std::nullopt;
        return Utf8Character{character, length};
    }
    return std::nullopt;
}

QString charactersOf(const QByteArray& document)
{
    if (document.isValidUtf8())
        return QString::fromUtf8(document);
    QString text;
    text.reserve(document.size());
    qsizetype runStart = 0;
    for (qsizetype at = 0; at < document.size();) {
        if (const auto character = utf8CharacterAt(QByteArrayView{document}.sliced(at))) {
            at += character->length;
            continue;
        }
        text += QString::fromUtf8(QByteArrayView{document}.sliced(runStart, at - runStart));
        text += fromWindowsLatin1(QByteArrayView{document}.sliced(at, 1));
        runStart = ++at;
    }
    return text += QString::fromUtf8(QByteArrayView{document}.sliced(runStart));
}

} // namespace vardel
