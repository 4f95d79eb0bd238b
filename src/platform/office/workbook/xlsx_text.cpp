/*
 * Escapes UTF-16 units as "_xHHHH_" for a workbook's XML; a text without underscores or forbidden
 * characters is returned unchanged.
 */
#include "platform/office/workbook/xlsx_text.h"

#include <algorithm>

namespace vardel {
namespace {

bool isForbidden(QChar character)
{
    const char16_t code = character.unicode();
    return (code < u' ' && code != u'\t' && code != u'\n') || code >= 0xFFFE;
}

bool beginsWithCode(QStringView text)
{
    bool isHexadecimal = false;
    if (text.size() >= 7 && text.startsWith(u"_x") && text[6] == u'_')
        static_cast<void>(text.mid(2, 4).toUShort(&isHexadecimal, 16));
    return isHexadecimal;
}

} // namespace

QString xlsxText(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), [](QChar one) { return one == u'_' || isForbidden(one); }))
        return text;
    QString stored;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // Only the underscore of a look-alike is escaped, so "_x0041_" is stored as
        // "_x005F_x0041_" and reads back as it was.
        if (isForbidden(text[at]) || beginsWithCode(QStringView{text}.mid(at)))
            stored += QString::asprintf("_x%04X_", text[at].unicode());
        else
            stored += text[at];
    }
    return stored;
}

} // namespace vardel
