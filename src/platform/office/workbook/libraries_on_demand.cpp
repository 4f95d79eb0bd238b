// The workbook libraries are loaded when a workbook is first written, not at every start.

#include "platform/host/library_on_demand.h"

#include <xlsxwriter.h>
#include <zip.h>

namespace {

// Named as the first argument of the entries for format, workbook and worksheet functions below.
// Each entry gives the return type, the function's name, its parameters with their types, and then
// the same parameters by name alone, in the same order. The types have to agree with the
// declarations in xlsxwriter.h, so a signature that changes there must be changed here too. The
// entries are in alphabetical order.
vardel::LibraryOnDemand xlsxWriter{VARDEL_XLSXWRITER_LIBRARY};
// Kept apart from xlsxWriter, so that each library has an object of its own, which the zip entries
// name. XlsxPackage relies on these entries for its work on a saved workbook: it opens the
// archive, reads and replaces parts, and closes it. zip_discard, zip_fclose and zip_source_free
// are among them because its handles use them to clean up. As above, the types must follow the
// header, here zip.h.
vardel::LibraryOnDemand libzip{VARDEL_ZIP_LIBRARY};

} // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

VARDEL_ON_DEMAND(xlsxWriter, void, format_set_align, (lxw_format * format, uint8_t alignment),
                 (format, alignment))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_bg_color, (lxw_format * format, lxw_color_t color),
                 (format, color))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_bold, (lxw_format * format), (format))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_bottom, (lxw_format * format, uint8_t style), (format, style))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_font_color, (lxw_format * format, lxw_color_t color),
                 (format, color))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_font_name, (lxw_format * format, const char* name),
                 (format, name))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_font_size, (lxw_format * format, double size), (format, size))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_italic, (lxw_format * format), (format))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_num_format, (lxw_format * format, const char* number),
                 (format, number))
VARDEL_ON_DEMAND(xlsxWriter, void, format_set_top, (lxw_format * format, uint8_t style), (format, style))
VARDEL_ON_DEMAND(xlsxWriter, void, lxw_workbook_free, (lxw_workbook * workbook), (workbook))
VARDEL_ON_DEMAND(xlsxWriter, lxw_format*, workbook_add_format, (lxw_workbook * workbook), (workbook))
VARDEL_ON_DEMAND(xlsxWriter, lxw_worksheet*, workbook_add_worksheet,
                 (lxw_workbook * workbook, const char* name), (workbook, name))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, workbook_close, (lxw_workbook * workbook), (workbook))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, workbook_define_name,
                 (lxw_workbook * workbook, const char* name, const char* formula), (workbook, name, formula))
VARDEL_ON_DEMAND(xlsxWriter, lxw_workbook*, workbook_new_opt,
                 (const char* file, lxw_workbook_options* options), (file, options))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_autofilter,
                 (lxw_worksheet * sheet, lxw_row_t firstRow, lxw_col_t firstColumn, lxw_row_t lastRow,
                  lxw_col_t lastColumn),
                 (sheet, firstRow, firstColumn, lastRow, lastColumn))
VARDEL_ON_DEMAND(xlsxWriter, void, worksheet_freeze_panes,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column), (sheet, row, column))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_set_column_opt,
                 (lxw_worksheet * sheet, lxw_col_t first, lxw_col_t last, double width, lxw_format* format,
                  lxw_row_col_options* options),
                 (sheet, first, last, width, format, options))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_set_row_opt,
                 (lxw_worksheet * sheet, lxw_row_t row, double height, lxw_format* format,
                  lxw_row_col_options* options),
                 (sheet, row, height, format, options))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_write_blank,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column, lxw_format* format),
                 (sheet, row, column, format))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_write_boolean,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column, int value, lxw_format* format),
                 (sheet, row, column, value, format))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_write_formula_num,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column, const char* formula,
                  lxw_format* format, double result),
                 (sheet, row, column, formula, format, result))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_write_number,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column, double number, lxw_format* format),
                 (sheet, row, column, number, format))
VARDEL_ON_DEMAND(xlsxWriter, lxw_error, worksheet_write_string,
                 (lxw_worksheet * sheet, lxw_row_t row, lxw_col_t column, const char* text,
                  lxw_format* format),
                 (sheet, row, column, text, format))

VARDEL_ON_DEMAND(libzip, int, zip_close, (zip_t * archive), (archive))
VARDEL_ON_DEMAND(libzip, void, zip_discard, (zip_t * archive), (archive))
VARDEL_ON_DEMAND(libzip, int, zip_fclose, (zip_file_t * file), (file))
VARDEL_ON_DEMAND(libzip, zip_int64_t, zip_file_add,
                 (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
                 (archive, name, source, flags))
VARDEL_ON_DEMAND(libzip, zip_file_t*, zip_fopen_index,
                 (zip_t * archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags))
VARDEL_ON_DEMAND(libzip, zip_int64_t, zip_fread, (zip_file_t * file, void* buffer, zip_uint64_t size),
                 (file, buffer, size))
VARDEL_ON_DEMAND(libzip, const char*, zip_get_name, (zip_t * archive, zip_uint64_t index, zip_flags_t flags),
                 (archive, index, flags))
VARDEL_ON_DEMAND(libzip, zip_int64_t, zip_get_num_entries, (zip_t * archive, zip_flags_t flags),
                 (archive, flags))
VARDEL_ON_DEMAND(libzip, zip_int64_t, zip_name_locate, (zip_t * archive, const char* name, zip_flags_t flags),
                 (archive, name, flags))
VARDEL_ON_DEMAND(libzip, zip_t*, zip_open, (const char* path, int flags, int* error), (path, flags, error))
VARDEL_ON_DEMAND(libzip, zip_source_t*, zip_source_buffer,
                 (zip_t * archive, const void* data, zip_uint64_t size, int freeAfter),
                 (archive, data, size, freeAfter))
VARDEL_ON_DEMAND(libzip, void, zip_source_free, (zip_source_t * source), (source))
VARDEL_ON_DEMAND(libzip, int, zip_stat,
                 (zip_t * archive, const char* name, zip_flags_t flags, zip_stat_t* stat),
                 (archive, name, flags, stat))

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
