#include "lib/widgets/format_file.h"

#include "lib/system/text_lines.h"
#include "platform/host/files.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

constexpr QChar returnSymbol = u'\u240d';
constexpr QChar feedSymbol = u'\u240a';
constexpr int longestItem = 9999;

} // namespace

FormatFile::FormatFile(QString path) : m_path(std::move(path)), m_text(readWholeText(m_path))
{
    m_lineEnd = m_text.contains(u'\n') && !m_text.contains("\r\n") ? "\n" : "\r\n";
    QStringList lines = m_text.split(m_lineEnd);
    for (QString& line : lines)
        line.replace(u'\r', returnSymbol).replace(u'\n', feedSymbol);
    m_text = lines.join(u'\n');
}

void FormatFile::save(QString text) const
{
    text.replace(u'\n', m_lineEnd).replace(returnSymbol, u'\r').replace(feedSymbol, u'\n');
    if (const auto foreign = std::find_if_not(text.cbegin(), text.cend(), isWindowsLatin1);
        foreign != text.cend())
        throw Error(QString("Un formato no puede guardar el carácter «%1».").arg(*foreign));
    replaceFile(m_path, toWindowsLatin1(text));
}

QString itemPlaceholder(const Decimal& code, int length, bool always)
{
    if (length > longestItem)
        throw Error(QString("El largo del ítem %1 no es válido.").arg(code.toString()));
    const QString inside = length >= 4 ? padRight(code.toString(), length - 2) : code.toString();
    return QString{always ? "[%1]" : "(%1)"}.arg(inside);
}

} // namespace vardel
