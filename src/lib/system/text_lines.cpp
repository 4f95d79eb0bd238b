#include "lib/system/text_lines.h"

#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QFile>

namespace vardel {

std::optional<QString> readTextFile(const QString& path)
{
    QFile file{hostPath(path)};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional{fromWindowsLatin1(bytes)} : std::nullopt;
}

QStringList textLines(const QString& text)
{
    QStringList lines =
        text.left(text.indexOf(u'\x1A')).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList readLines(const QString& path)
{
    const auto text = readTextFile(path);
    if (!text)
        throw Error(QString("No se pudo leer el archivo %1.").arg(path));
    return textLines(*text);
}

} // namespace vardel
