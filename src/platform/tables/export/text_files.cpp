/*
 * Turns an Extract into the bytes of a separated text file, a fixed-width text file or an RTF
 * table. Each function walks the rows and, inside them, the columns, and returns one QByteArray
 * built in memory. The two text forms convert a value to Windows Latin-1 before they quote or pad
 * it, so both steps work on bytes. The RTF form works out one layout first, repeats it in every
 * row, and escapes each text so that the result holds only ASCII.
 */
#include "platform/tables/export/text_files.h"

#include "platform/values/text.h"

#include <algorithm>
#include <numeric>

namespace vardel {
namespace {

void appendRtfText(QByteArray& rtf, QString text)
{
    // CR LF is joined first because a lone CR also counts as a break below; the pair would
    // otherwise give two.
    for (const QChar character : text.replace("\r\n", "\n")) {
        const char16_t code = character.unicode();
        if (code == u'\n' || code == u'\r')
            rtf += "\\line ";
        else if (code == u'\t')
            rtf += "\\tab ";
        else if (code == u'\\' || code == u'{' || code == u'}')
            rtf.append('\\').append(character.toLatin1());
        else if (code >= u' ' && code <= u'~')
            rtf += character.toLatin1();
        else if (isWindowsLatin1(character))
            rtf += "\\'" + toWindowsLatin1(QString{character}).toHex();
        else
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(code)) + '?';
    }
}

/// The page and the columns of an RTF table, in twips.
struct RtfLayout {
    QByteArray page;
    QByteArray cells;
};

RtfLayout rtfLayout(const Extract& extract)
{
    constexpr int shortSide = 11'906;
    constexpr int longSide = 16'838;
    constexpr int margin = 850;
    constexpr int characterWidth = 125;

    std::vector<int> widths(extract.columnCount());
    for (int column = 0; column < extract.columnCount(); ++column)
        widths[column] = extract.widthWithHeading(column) + 2;
    const qint64 wanted = std::accumulate(widths.begin(), widths.end(), qint64{0}) * characterWidth;
    const bool landscape = wanted > shortSide - 2 * margin;
    const int pageWidth = landscape ? longSide : shortSide;

    // Where the page is too narrow the widest columns give way, and their texts wrap.
    const auto widthWith = [&](int limit) {
        return std::accumulate(widths.begin(), widths.end(), qint64{0},
                               [&](qint64 sum, int width) { return sum + std::min(width, limit); });
    };
    // Starts at the whole page in characters and goes down until the sum fits between the margins.
    // Widths of 10, 20 and 150 on a landscape page, which has room for 121 characters, end at a
    // limit of 91, so only the last column shrinks.
    int limit = pageWidth / characterWidth;
    while (limit > 1 && widthWith(limit) * characterWidth > pageWidth - 2 * margin)
        --limit;

    RtfLayout layout;
    layout.page = QString("\\paperw%1\\paperh%2\\margl%3\\margr%3\\margt%3\\margb%3%4")
                      .arg(pageWidth)
                      .arg(landscape ? shortSide : longSide)
                      .arg(margin)
                      .arg(landscape ? "\\landscape" : "")
                      .toLatin1();
    int edge = 0;
    for (const int width : widths) {
        // \cellx takes a right edge and not a width, hence the running sum: widths of 10 and 20
        // give 1250 and 3750.
        edge += std::min(width, limit) * characterWidth;
        layout.cells += "\\clbrdrb\\brdrs\\cellx" + QByteArray::number(edge);
    }
    return layout;
}

} // namespace

QByteArray delimitedFile(const Extract& extract, char separator)
{
    const auto needsQuotes = [separator](char byte) {
        return byte == separator || byte == '"' || byte == '\r' || byte == '\n';
    };
    QByteArray file;
    for (int row = 0; row < extract.rowCount(); ++row) {
        for (int column = 0; column < extract.columnCount(); ++column) {
            if (column > 0)
                file += separator;
            QByteArray text = toWindowsLatin1(extract.text(row, column));
            // Inner quotes are doubled before the outer ones go on, so the outer ones stay single.
            if (std::any_of(text.cbegin(), text.cend(), needsQuotes))
                text = '"' + text.replace('"', "\"\"") + '"';
            file += text;
        }
        file += "\r\n";
    }
    return file;
}

QByteArray fixedWidthFile(const Extract& extract)
{
    std::vector<int> widths(extract.columnCount());
    for (int column = 0; column < extract.columnCount(); ++column)
        widths[column] = std::max(extract.declaredWidth(column), extract.longestText(column));

    QByteArray file;
    for (int row = 0; row < extract.rowCount(); ++row) {
        for (int column = 0; column < extract.columnCount(); ++column) {
            // Each line end gives way to one blank, which keeps the record on one line and the
            // text at its length.
            const QByteArray text =
                toWindowsLatin1(extract.text(row, column)).replace('\r', ' ').replace('\n', ' ');
            file += extract.alignsRight(column) ? text.rightJustified(widths[column])
                                                : text.leftJustified(widths[column]);
        }
        file += "\r\n";
    }
    return file;
}

QByteArray rtfFile(const Extract& extract)
{
    const RtfLayout layout = rtfLayout(extract);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n" +
                     layout.page + "\\f0\\fs18\r\n";

    // Row -1 is the heading, so an extract without records still gives a table with its field
    // names.
    for (int row = -1; row < extract.rowCount(); ++row) {
        const bool isHeading = row < 0;
        rtf += isHeading ? "\\trowd\\trgaph60\\trhdr" : "\\trowd\\trgaph60";
        rtf += layout.cells;
        for (int column = 0; column < extract.columnCount(); ++column) {
            rtf += extract.alignsRight(column) ? "\\pard\\intbl\\qr" : "\\pard\\intbl\\ql";
            // Bold has to be switched off by name, since \pard resets the paragraph and not the
            // characters.
            rtf += isHeading ? "\\b " : "\\b0 ";
            appendRtfText(rtf, isHeading ? extract.field(column).name : extract.text(row, column));
            rtf += "\\cell";
        }
        rtf += "\\row\r\n";
    }
    return rtf + "\\pard\\par}\r\n";
}

} // namespace vardel
