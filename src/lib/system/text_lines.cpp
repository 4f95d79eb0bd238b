#include "lib/system/text_lines.h"

#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace vardel {

std::optional<QString> readTextFile(const QString& path)
{
    const auto bytes = fileBytes(path);
    return bytes ? std::optional{fromWindowsLatin1(*bytes)} : std::nullopt;
}

QStringList textLines(const QString& text)
{
    QStringList lines =
        text.left(text.indexOf(u'\x1A')).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString readWholeText(const QString& path)
{
    const auto text = readTextFile(path);
    if (!text)
        throw Error(QString("No se pudo leer el archivo %1.").arg(shownPath(path)));
    return *text;
}

QStringList readLines(const QString& path)
{
    return textLines(readWholeText(path));
}

} // namespace vardel
