#include "einvoice/pki/bytes.h"

#include "einvoice/pki/failure.h"
#include "platform/host/paths.h"

#include <QFile>

namespace vardel::pki {

std::optional<QByteArray> fileBytes(const QString& file)
{
    // Far above any real key file; it keeps a mistaken name from filling the memory.
    constexpr qint64 largestFile = 1 << 20;
    QFile source{hostPath(file)};
    if (!fileExists(file) || !source.open(QIODevice::ReadOnly))
        return fail(Failure::CannotRead);
    return source.read(largestFile);
}

QByteArray pemText(const QByteArray& der, const QByteArray& label)
{
    constexpr qsizetype lineLength = 64;
    const QByteArray base64 = der.toBase64();
    QByteArray text = "-----BEGIN " + label + "-----\n";
    for (qsizetype at = 0; at < base64.size(); at += lineLength)
        text += base64.mid(at, lineLength) + '\n';
    return text + "-----END " + label + "-----\n";
}

} // namespace vardel::pki
