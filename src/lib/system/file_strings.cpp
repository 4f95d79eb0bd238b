#include "lib/system/file_strings.h"

#include "platform/host/paths.h"

#include <QFile>
#include <QSaveFile>

namespace vardel {

qsizetype WriteFileFromString(const QString& path, QByteArrayView bytes)
{
    QSaveFile file{hostPath(path)};
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.commit();
    return written ? bytes.size() : 0;
}

QByteArray ReadStringfromFile(const QString& path)
{
    QFile file{hostPath(path)};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

quint32 buf2dword(QByteArrayView bytes)
{
    quint32 number = 0;
    for (qsizetype at = std::min<qsizetype>(bytes.size(), sizeof number); at-- > 0;)
        number = number << 8U | static_cast<quint8>(bytes[at]);
    return number;
}

quint16 buf2word(QByteArrayView bytes)
{
    return static_cast<quint16>(buf2dword(bytes));
}

} // namespace vardel
