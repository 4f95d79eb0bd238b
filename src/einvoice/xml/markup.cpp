/*
 * Writes XML as strings, escaping texts and attribute values so that a parser reads the same
 * characters back, apart from those left out. Only values are escaped: names, content and
 * ready-made attributes go in as given.
 */
#include "einvoice/xml/markup.h"

#include <algorithm>

namespace vardel::xml {

// An empty text counts as white space too.
bool isWhiteSpace(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) {
        return character == u' ' || character == u'\t' || character == u'\r' || character == u'\n';
    });
}

bool isWhiteSpace(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), isWhiteSpaceByte);
}

QString escaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        // Each character is looked at once, so an "&" written here is never escaped again.
        // Surrogate halves pass the last test, which keeps characters beyond U+FFFF whole.
        if (character == u'&')
            result += u"&amp;";
        else if (character == u'<')
            result += u"&lt;";
        else if (character == u'>')
            result += u"&gt;";
        else if (character == u'\r') // a parser would turn a bare one into a line feed
            result += u"&#xD;";
        else if (character == u'\t' || character == u'\n' || (character >= u' ' && character < u'\xFFFE'))
            result += character;
    }
    return result;
}

QString attribute(const QString& name, const QString& value)
{
    // Canonical XML leaves ">" bare in attribute values. Quotes are replaced after escaping, or
    // the "&" of their entity would be escaped as well.
    QString text = escaped(value).replace("&gt;", ">").replace(u'"', "&quot;");
    text.replace(u'\t', "&#x9;").replace(u'\n', "&#xA;"); // a parser would turn bare ones into blanks
    return u' ' + name + "=\"" + text + u'"';
}

QString element(const QString& name, const QString& content, const QString& attributes)
{
    // Empty content still gives a start and an end tag, as canonical XML demands.
    return u'<' + name + attributes + u'>' + content + "</" + name + u'>';
}

} // namespace vardel::xml
