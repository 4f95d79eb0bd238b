/*
 * Writes an extract as a Lotus 1-2-3 worksheet, a flat run of records from Begin to End. Both
 * formats share lotusFile and differ just in the revision number, the row limit and the name shown
 * in errors. Cells come from forEachCell already trimmed and converted; texts become labels in
 * code page 850, and the rest become floating-point numbers whose format byte tells how to show
 * them.
 */
#include "platform/tables/export/lotus_files.h"

#include "platform/tables/export/record_stream.h"
#include "platform/tables/export/sheet_cells.h"
#include "platform/tables/export/spreadsheet_value.h"

#include <algorithm>
#include <string_view>

namespace vardel {
namespace {

enum Record : quint16 {
    Begin = 0x00,
    End = 0x01,
    Range = 0x06,
    ColumnWidth = 0x08,
    Number = 0x0E,
    Label = 0x0F
};

// Leaves out the apostrophe and the closing zero byte that labelOf adds, so a label takes up to
// 241 bytes.
constexpr int maxTextLength = 239;

constexpr quint8 protectedCell = 0x80;
constexpr quint8 defaultFormat = 0xFF;
constexpr quint8 dayMonthYear = 0xF2;

quint8 formatOf(const TableField& field, const Value& value)
{
    // The decimals fill the low four bits, so more than 15 would spill into the format's kind; 2
    // decimals give 0x82.
    constexpr int maxDecimals = 15;
    if (value.type() == ValueType::Number)
        return protectedCell | std::clamp(field.decimals, 0, maxDecimals);
    return isDate(value) ? dayMonthYear : defaultFormat;
}

/// Lotus files do not name their code page, and their readers assume the one of DOS in Western Europe, 850.
char dosByte(QChar character)
{
    // A character's position here is its byte less 0x80: é stands at 2 and becomes 0x82. One
    // character lost or added would shift all those after it.
    constexpr std::u16string_view upperHalf =
        u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒáíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
        u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
    constexpr char16_t half = 0x80;
    static_assert(upperHalf.size() == half);

    // Control characters would end the label, or switch it to another code page.
    if (character.unicode() < half)
        return character < u' ' ? ' ' : character.toLatin1();
    const auto at = upperHalf.find(character.unicode());
    return at == std::u16string_view::npos ? '?' : static_cast<char>(half + at);
}

/// The apostrophe aligns the label to the left, and keeps its own first character from meaning anything.
QByteArray labelOf(const QString& text)
{
    // Each character yields one byte, so the limit checked in characters also holds for the bytes.
    QByteArray label = "'";
    for (const QChar character : text)
        label += dosByte(character);
    return label + '\0';
}

QByteArray lotusFile(const Extract& extract, quint16 revision, const SheetLimits& limits)
{
    checkFits(extract, limits);
    const auto columns = static_cast<quint16>(extract.columnCount());

    RecordStream stream;
    stream.add(Begin, revision);
    // The ends are inclusive and the heading is row 0: 10 records of 3 fields end at column 2, row
    // 10.
    stream.add(Range, quint16{0}, quint16{0}, static_cast<quint16>(columns - 1),
               static_cast<quint16>(extract.rowCount()));
    for (quint16 column = 0; column < columns; ++column)
        stream.add(ColumnWidth, column, static_cast<quint8>(sheetColumnWidth(extract, column)));
    forEachCell(extract, limits, [&](quint16 row, quint16 column, const Value& value) {
        const quint8 format = formatOf(extract.field(column), value);
        // The column comes before the row, the other way round from the Excel records. Logical
        // values go as 1 or 0.
        if (value.type() == ValueType::Text)
            stream.add(Label, format, column, row, labelOf(value.text()));
        else
            stream.add(Number, format, column, row, spreadsheetNumber(value));
    });
    stream.add(End);
    return stream.bytes();
}

} // namespace

QByteArray wksFile(const Extract& extract)
{
    return lotusFile(extract, 0x0404, {"WKS", 2'048, maxTextLength});
}

QByteArray wk1File(const Extract& extract)
{
    return lotusFile(extract, 0x0406, {"WK1", 8'192, maxTextLength});
}

} // namespace vardel
