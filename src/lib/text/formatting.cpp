#include "lib/text/formatting.h"

#include "platform/values/error.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

namespace vardel {

Decimal xround(const Decimal& amount)
{
    return amount.rounded(4);
}

Decimal xtrunc(const Decimal& amount)
{
    return amount.truncated(2);
}

QString strx(const Decimal& number, int width, int decimals)
{
    QString text = trimBlanks(numberText(number, width, decimals));
    const QChar separator = sessionSettings().decimalSeparator;
    if (text.contains(separator)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(separator))
            text.chop(1);
    }
    return text;
}

QString truncx(const QString& text, int length)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.size() <= length)
        return trimmed;
    return length > 5 ? trimmed.left(length - 3) + "..." : trimmed.left(std::max(length, 0));
}

QString xPadL(const Value& value, int length, QChar fill)
{
    return padLeft(value.toString(), length, fill);
}

int applyWordWrap(const QString& text, int width, QStringList& lines)
{
    if (width < 1)
        throw Error("El ancho de la línea debe ser 1 o mayor.");
    const QString trimmed = trimBlanks(text);
    int count = 0;
    for (QStringView rest = trimmed; !rest.isEmpty(); ++count) {
        QStringView line = rest.left(width);
        const bool cutsAWord = rest.size() > width && rest[width] != u' ';
        if (const qsizetype blank = line.lastIndexOf(u' '); cutsAWord && blank >= 0)
            line.truncate(blank);
        if (count == lines.size())
            lines.emplace_back();
        lines[count] = line.toString();

        rest = rest.sliced(line.size());
        while (rest.startsWith(u' '))
            rest = rest.sliced(1);
    }
    return count;
}

} // namespace vardel
