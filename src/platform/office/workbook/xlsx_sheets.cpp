/*
 * Turns a Workbook into an .xlsx file through libxlsxwriter. writeXlsxSheets opens the library's
 * book, lets one SheetWriter fill each sheet, defines the names and closes the book, which is when
 * the library packs the file. The addresses in a sheet's view count from one and the library's
 * from zero, so writeView lowers them by one. A refusal that is checked here ends in the Error of
 * workbookNotSaved.
 */
#include "platform/office/workbook/xlsx_sheets.h"

#include "platform/office/workbook/workbook.h"
#include "platform/office/workbook/xlsx_package.h"
#include "platform/office/workbook/xlsx_text.h"
#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/c_handle.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <array>

namespace vardel {
namespace {

// Serves the book's first format as well as those of addFormat, so that both get one typeface.
void setFont(lxw_format* format, const CellStyle& style)
{
    format_set_font_name(format, "Arial");
    format_set_font_size(format, style.fontSize);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
}

class SheetWriter {
public:
    SheetWriter(lxw_workbook* book, const Worksheet& sheet, const QString& file)
        : m_book(book),
          m_sheet(sheet),
          m_file(file),
          m_target(workbook_add_worksheet(book, qUtf8Printable(sheet.name())))
    {
        if (!m_target)
            throw workbookNotSaved(file);
    }

    void write()
    {
        lxw_row_t row = 0;
        for (const std::vector<Cell>& cells : m_sheet.rows()) {
            lxw_col_t column = 0;
            for (const Cell& cell : cells) {
                if (writeCell(row, column++, cell) != LXW_NO_ERROR)
                    throw workbookNotSaved(m_file);
            }
            ++row;
        }
        writeView(m_sheet.view);
    }

private:
    lxw_error writeCell(lxw_row_t row, lxw_col_t column, const Cell& cell)
    {
        const Value& value = cell.value;
        if (value.isNull() && cell.style == StyleId{})
            return LXW_NO_ERROR;
        lxw_format* format = formatOf(cell);
        // A formula is stored with the cell's value as its result, so a program that does not
        // recalculate still has a number to show.
        if (!cell.formula.isEmpty())
            return worksheet_write_formula_num(m_target, row, column, qUtf8Printable(cell.formula), format,
                                               spreadsheetNumber(value));
        switch (value.type()) {
        // A null gets this far only with a style, which the blank cell keeps.
        case ValueType::Null:
            return worksheet_write_blank(m_target, row, column, format);
        case ValueType::Text:
            return worksheet_write_string(m_target, row, column, qUtf8Printable(xlsxText(value.text())),
                                          format);
        case ValueType::Logical:
            return worksheet_write_boolean(m_target, row, column, value.logical(), format);
        // The other types, dates among them, are stored as numbers; it is the format from formatOf
        // that makes such a number read as a date.
        default:
            return worksheet_write_number(m_target, row, column, spreadsheetNumber(value), format);
        }
    }

    lxw_format* formatOf(const Cell& cell)
    {
        const ValueType dateType = isDate(cell.value) ? cell.value.type() : ValueType::Null;
        // One format serves all cells of the sheet with the same style and date type. The
        // reference is to the map's own slot, which starts as null and is filled below. A number
        // and a date of one style thus get two formats, and a second date of the same type reuses
        // the first one's.
        lxw_format*& format = m_formats[{cell.style, dateType}];
        if (!format) {
            CellStyle style = m_sheet.style(cell.style);
            if (style.numberFormat.isEmpty())
                style.numberFormat = spreadsheetDateFormat(dateType);
            format = addFormat(style);
        }
        return format;
    }

    lxw_format* addFormat(const CellStyle& style)
    {
        // Indexed by the enumerators' numbers, so the entries must stay in the order of the
        // style's enums.
        static constexpr std::array alignments{LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,
                                               LXW_ALIGN_RIGHT};
        static constexpr std::array edges{LXW_BORDER_NONE, LXW_BORDER_THIN, LXW_BORDER_MEDIUM};

        lxw_format* format = workbook_add_format(m_book);
        setFont(format, style);
        if (style.whiteOnBlack) {
            format_set_font_color(format, LXW_COLOR_WHITE);
            format_set_bg_color(format, LXW_COLOR_BLACK);
        }
        format_set_align(format, alignments[static_cast<std::size_t>(style.alignment)]);
        format_set_top(format, edges[static_cast<std::size_t>(style.top)]);
        format_set_bottom(format, edges[static_cast<std::size_t>(style.bottom)]);
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, qUtf8Printable(style.numberFormat));
        return format;
    }

    void writeView(const SheetView& view)
    {
        // A frozenAt of row 2, column 1 reaches the library as 1, 0 and keeps the first row in
        // place. A default address freezes nothing.
        if (view.frozenAt != CellAddress{})
            worksheet_freeze_panes(m_target, view.frozenAt.row - 1, view.frozenAt.column - 1);
        if (view.filter)
            worksheet_autofilter(m_target, view.filter->first.row - 1, view.filter->first.column - 1,
                                 view.filter->last.row - 1, view.filter->last.column - 1);

        // Width and hiding go to the library in one call for each column, so a hidden column
        // without a width of its own is added with the default one. try_emplace leaves a width
        // already given alone.
        std::map<int, double> widths = view.columnWidths;
        for (const int column : view.hiddenColumns)
            widths.try_emplace(column, LXW_DEF_COL_WIDTH);
        for (const auto& [column, width] : widths) {
            lxw_row_col_options options{.hidden = view.hiddenColumns.contains(column)};
            worksheet_set_column_opt(m_target, column - 1, column - 1, width, nullptr, &options);
        }

        lxw_row_col_options grouped{.level = 1};
        for (int row = 0; row < view.groupedRows; ++row)
            worksheet_set_row_opt(m_target, row, LXW_DEF_ROW_HEIGHT, nullptr, &grouped);
    }

    lxw_workbook* m_book;
    const Worksheet& m_sheet;
    const QString& m_file;
    lxw_worksheet* m_target;
    std::map<std::pair<StyleId, ValueType>, lxw_format*> m_formats;
};

// A quote within the quoted sheet name is doubled: the sheet "Year's end" gives ='Year''s end'!
// and then the cells.
QString referenceTo(const NamedRange& range)
{
    return "='" + QString{range.sheet->name()}.replace(u'\'', "''") + "'!" + range.cells.toString(true);
}

} // namespace

void writeXlsxSheets(const Workbook& workbook, const QString& file)
{
    // The library's scratch files hold the rows too, so they stay beside the workbook.
    QByteArray folder = QFile::encodeName(QFileInfo{file}.absolutePath());
    lxw_workbook_options options{.tmpdir = folder.data()};
    CHandle<lxw_workbook, lxw_workbook_free> book{
        workbook_new_opt(QFile::encodeName(file).constData(), &options)};
    if (!book)
        throw workbookNotSaved(file);

    // The first format gives the font of pivot tables, and the digit in which column widths are measured.
    setFont(STAILQ_FIRST(book->formats), {});
    for (const Worksheet& sheet : workbook.sheets())
        SheetWriter{book.get(), sheet, file}.write();
    for (const NamedRange& range : workbook.names()) {
        if (workbook_define_name(book.get(), qUtf8Printable(range.name),
                                 qUtf8Printable(referenceTo(range))) != LXW_NO_ERROR)
            throw workbookNotSaved(file);
    }
    // Closing frees the book whether or not it succeeds, so the handle gives it up first;
    // otherwise it would be freed twice. A full disk may come to light only here, when the file is
    // packed.
    if (workbook_close(book.release()) != LXW_NO_ERROR)
        throw workbookNotSaved(file);
}

} // namespace vardel
