/*
 * Turns an extract into the bytes of an Excel worksheet, either as a bare BIFF2 record stream or
 * as a BIFF5 workbook inside a compound file. Both writers check the size first, which makes the
 * later narrowing to 16-bit and 8-bit numbers sound, and place the format records before the
 * cells. Cells refer to formats by position, so the order of the codes in NumberFormats fixes the
 * numbers that they carry. The cells come from forEachCell, already trimmed and converted.
 */
#include "platform/tables/export/excel_files.h"

#include "platform/tables/export/compound_file.h"
#include "platform/tables/export/record_stream.h"
#include "platform/tables/export/sheet_cells.h"
#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

using Byte = quint8;
using Word = quint16;
using Long = quint32;

namespace biff2 {
enum Record : Word {
    Dimensions = 0x00,
    Number = 0x03,
    Label = 0x04,
    Logical = 0x05,
    Begin = 0x09,
    End = 0x0A,
    Format = 0x1E,
    ColumnWidth = 0x24,
    Font = 0x31,
    CodePage = 0x42,
    CellFormat = 0x43,
};
} // namespace biff2

namespace biff5 {
enum Record : Word {
    End = 0x0A,
    Font = 0x31,
    Window = 0x3D,
    CodePage = 0x42,
    ColumnInfo = 0x7D,
    Sheet = 0x85,
    CellFormat = 0xE0,
    Dimensions = 0x200,
    Number = 0x203,
    Label = 0x204,
    Logical = 0x205,
    SheetWindow = 0x23E,
    Style = 0x293,
    Format = 0x41E,
    Begin = 0x809,
};
} // namespace biff5

constexpr Word windowsLatin1 = 1252;
constexpr Word worksheetKind = 0x10;
constexpr Word tenPoints = 200;
constexpr int widthUnits = 256;
// Counts the row of field names, so 16,383 records fit.
constexpr int maxRows = 16'384;
// The BIFF2 label stores its length in one byte; the BIFF5 label has a 16-bit length but is held
// to the same limit.
constexpr int maxTextLength = 255;

/// The different number formats of the fields; the first is the general one.
class NumberFormats {
public:
    // Columns with the same code share one entry. Fields of text, number with 2 decimals, number
    // with 2 decimals and date give the codes General, 0.00 and dd/mm/yyyy, and the column indexes
    // 0, 1, 1, 2.
    explicit NumberFormats(const Extract& extract)
    {
        for (int column = 0; column < extract.columnCount(); ++column) {
            const QByteArray code = codeOf(extract.field(column));
            if (!m_codes.contains(code))
                m_codes << code;
            m_ofColumn.push_back(static_cast<Byte>(m_codes.indexOf(code)));
        }
    }

    const QByteArrayList& codes() const { return m_codes; }
    Byte of(Word column, const Value& value) const
    {
        // Goes by the cell's value rather than its field, since a heading or a date turned into
        // text can stand in a numeric or date column.
        return value.type() == ValueType::Text ? 0 : m_ofColumn[column];
    }

private:
    static QByteArray codeOf(const TableField& field)
    {
        // Also keeps the formats fewer than the 63 that an Excel 2.x cell can refer to.
        constexpr int maxDecimals = 30;
        const ValueType type = field.valueType();
        // Two decimals give "0.00". General, "0", up to thirty codes with decimals and two for
        // dates make 34 at most.
        if (type == ValueType::Number)
            return field.decimals > 0 ? "0." + QByteArray(std::min(field.decimals, maxDecimals), '0') : "0";
        const QString date = spreadsheetDateFormat(type);
        return date.isEmpty() ? "General" : date.toLatin1();
    }

    QByteArrayList m_codes{"General"};
    std::vector<Byte> m_ofColumn;
};

Word columnCount(const Extract& extract)
{
    return static_cast<Word>(extract.columnCount());
}

Word rowCount(const Extract& extract)
{
    return static_cast<Word>(extract.rowCount() + 1);
}

Word columnWidth(const Extract& extract, int column)
{
    // Widths are stored in 1/256 of a character; the widest, 72, gives 18,432 and still fits a
    // Word.
    return static_cast<Word>(sheetColumnWidth(extract, column) * widthUnits);
}

// Excel 5.0 expects fifteen style formats before the first cell format.
constexpr Word firstCellFormat = 15;

void beginBiff5(RecordStream& stream, Word kind)
{
    constexpr Word version = 0x0500;
    constexpr Word build = 0x096C;
    constexpr Word buildYear = 1993;
    stream.add(biff5::Begin, version, kind, build, buildYear);
}

void addBiff5CellFormat(RecordStream& stream, Word numberFormat, bool isStyle)
{
    constexpr Word lockedStyle = 0xFFF5;
    constexpr Word lockedCell = 0x0001;
    constexpr Byte alignedBottom = 0x20;
    constexpr Byte ownNumberFormat = 0x04;
    constexpr Long automaticColours = 0x20C0;
    stream.add(biff5::CellFormat, Word{0}, numberFormat, isStyle ? lockedStyle : lockedCell, alignedBottom,
               numberFormat == 0 ? Byte{0} : ownNumberFormat, automaticColours, Long{0});
}

/// What comes before the worksheet, which follows at once.
QByteArray biff5Globals(const NumberFormats& formats)
{
    constexpr Word globalsKind = 0x05;
    constexpr Word scrollBarsAndTabs = 0x38;
    constexpr Word automaticColour = 0x7FFF;
    constexpr Word normalWeight = 400;
    constexpr int requiredFonts = 5;
    constexpr Word firstOwnFormat = 164;
    constexpr Word builtInStyle = 0x8000;

    RecordStream stream;
    beginBiff5(stream, globalsKind);
    stream.add(biff5::CodePage, windowsLatin1);
    // Place and size in twips, options, active tab, first tab, selected tabs, thousandths taken by the tabs.
    stream.add(biff5::Window, Word{0}, Word{0}, Word{16'000}, Word{9'000}, scrollBarsAndTabs, Word{0},
               Word{0}, Word{1}, Word{600});
    for (int font = 0; font < requiredFonts; ++font)
        stream.add(biff5::Font, tenPoints, Word{0}, automaticColour, normalWeight, Word{0}, Long{0},
                   Counted<Byte>{"Arial"});
    const auto formatCount = static_cast<Word>(formats.codes().size());
    // General is built in as number 0, so index 0 needs no record. The others are numbered 164
    // plus their index: the third code, at index 2, becomes 166.
    for (Word index = 1; index < formatCount; ++index)
        stream.add(biff5::Format, static_cast<Word>(firstOwnFormat + index),
                   Counted<Byte>{formats.codes()[index]});
    for (int style = 0; style < firstCellFormat; ++style)
        addBiff5CellFormat(stream, 0, true);
    // Cell formats are known by position. After the fifteen styles, the code at index n lands at
    // 15 + n, which is what excel5File writes in its cells.
    for (Word index = 0; index < formatCount; ++index)
        addBiff5CellFormat(stream, index == 0 ? 0 : firstOwnFormat + index, false);
    stream.add(biff5::Style, builtInStyle, Byte{0}, Byte{0xFF});

    // The sheet record holds the worksheet's offset, which is the length of these globals with
    // that record included. Working on a copy lets the tail be built twice.
    const auto finished = [&](qsizetype sheetOffset) {
        RecordStream whole = stream;
        whole.add(biff5::Sheet, static_cast<Long>(sheetOffset), Word{0}, Counted<Byte>{"Hoja1"});
        whole.add(biff5::End);
        return whole.bytes();
    };
    // The offset takes four bytes whatever its value, so the length measured with 0 is also the
    // length with the real offset.
    return finished(finished(0).size());
}

} // namespace

QByteArray excel2File(const Extract& extract)
{
    constexpr SheetLimits limits{"XLS", maxRows, maxTextLength};
    constexpr Word version = 2;
    constexpr Byte locked = 0x40;
    checkFits(extract, limits);
    const NumberFormats formats{extract};

    RecordStream stream;
    stream.add(biff2::Begin, version, worksheetKind);
    stream.add(biff2::CodePage, windowsLatin1);
    stream.add(biff2::Font, tenPoints, Word{0}, Counted<Byte>{"Arial"});
    for (const QByteArray& code : formats.codes())
        stream.add(biff2::Format, Counted<Byte>{code});
    // One cell format for each number format, at the same index, so a single number serves for
    // both. The low six bits hold it and 0x40 is the lock flag: index 2 gives 0x42.
    for (qsizetype index = 0; index < formats.codes().size(); ++index)
        stream.add(biff2::CellFormat, Word{0}, static_cast<Byte>(locked | index), Byte{0});
    // Each record covers a range of one column; the highest possible, 255, just fits a Byte.
    for (Word column = 0; column < columnCount(extract); ++column)
        stream.add(biff2::ColumnWidth, static_cast<Byte>(column), static_cast<Byte>(column),
                   columnWidth(extract, column));
    // The ends are exclusive: 10 records of 3 fields give rows 0 to 11 and columns 0 to 3.
    stream.add(biff2::Dimensions, Word{0}, rowCount(extract), Word{0}, columnCount(extract));

    forEachCell(extract, limits, [&](Word row, Word column, const Value& value) {
        const auto add = [&](Word record, const auto&... content) {
            // A cell names its cell format, and repeats that format's number format.
            const Byte format = formats.of(column, value);
            stream.add(record, row, column, static_cast<Byte>(locked | format), format, Byte{0}, content...);
        };
        // The last branch also takes dates, which go as day numbers. The zero after a logical
        // value marks it as a boolean and not an error code.
        if (value.type() == ValueType::Text)
            add(biff2::Label, Counted<Byte>{toWindowsLatin1(value.text())});
        else if (value.type() == ValueType::Logical)
            add(biff2::Logical, Byte{value.logical()}, Byte{0});
        else
            add(biff2::Number, spreadsheetNumber(value));
    });
    stream.add(biff2::End);
    return stream.bytes();
}

QByteArray excel5File(const Extract& extract)
{
    constexpr SheetLimits limits{"XL5", maxRows, maxTextLength};
    constexpr Word selectedWithGridAndHeadings = 0x06B6;
    checkFits(extract, limits);
    const NumberFormats formats{extract};

    RecordStream sheet;
    beginBiff5(sheet, worksheetKind);
    for (Word column = 0; column < columnCount(extract); ++column)
        sheet.add(biff5::ColumnInfo, column, column, columnWidth(extract, column), firstCellFormat, Long{0});
    sheet.add(biff5::Dimensions, Word{0}, rowCount(extract), Word{0}, columnCount(extract), Word{0});

    forEachCell(extract, limits, [&](Word row, Word column, const Value& value) {
        const auto format = static_cast<Word>(firstCellFormat + formats.of(column, value));
        if (value.type() == ValueType::Text)
            sheet.add(biff5::Label, row, column, format, Counted<Word>{toWindowsLatin1(value.text())});
        else if (value.type() == ValueType::Logical)
            sheet.add(biff5::Logical, row, column, format, Byte{value.logical()}, Byte{0});
        else
            sheet.add(biff5::Number, row, column, format, spreadsheetNumber(value));
    });
    sheet.add(biff5::SheetWindow, selectedWithGridAndHeadings, Word{0}, Word{0}, Long{0});
    sheet.add(biff5::End);
    // The worksheet must follow the globals without a gap, since its recorded offset is exactly
    // their length. Excel 5.0 looks for the stream under the name Book.
    return compoundFile("Book", biff5Globals(formats) + sheet.bytes());
}

} // namespace vardel
