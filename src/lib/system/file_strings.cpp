/*
 * Moves whole files to and from byte strings, giving 0 or an empty result on failure, and decodes
 * little-endian numbers from such bytes.
 */
#include "lib/system/file_strings.h"

#include "platform/host/files.h"
#include "platform/values/error.h"

namespace vardel {

qsizetype WriteFileFromString(const QString& path, QByteArrayView bytes)
{
    if (isHeld(path, Sharing::Exclusive))
        return 0;
    try {
        replaceFile(path, bytes.toByteArray());
        return bytes.size();
    } catch (const Error&) {
        return 0;
    }
}

QByteArray ReadStringfromFile(const QString& path)
{
    return fileBytes(path).value_or(QByteArray{});
}

quint32 buf2dword(QByteArrayView bytes)
{
    quint32 number = 0;
    // Goes from the last byte used down to the first: 0x10, 0x27 gives 0x2710, or 10000. The cast
    // keeps bytes above 127 from becoming negative.
    for (qsizetype at = std::min<qsizetype>(bytes.size(), sizeof number); at-- > 0;)
        number = number << 8U | static_cast<quint8>(bytes[at]);
    return number;
}

quint16 buf2word(QByteArrayView bytes)
{
    return static_cast<quint16>(buf2dword(bytes));
}

} // namespace vardel
