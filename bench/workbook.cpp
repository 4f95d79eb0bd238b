// The report workbook, from the work cursor to the checked file, against a bare libxlsxwriter loop that
// writes the same cells from values converted beforehand. Milliseconds.

#include "audit_report.h"
#include "measure.h"

#include "lib/reports/report_workbook.h"
#include "platform/office/workbook/workbook.h"
#include "platform/tables/export/spreadsheet_value.h"
#include "platform/values/text.h"
#include "support/recorded_messages.h"

#include <QTemporaryDir>

#include <xlsxwriter.h>

using namespace vardel;

namespace {

/// A text, or else a number.
struct BareCell {
    // Empty marks the cell as a number, so a text cell must hold something. The audit report fills
    // all its text fields.
    QByteArray text;
    double number = 0;
};

// Does the conversions ahead of time, so that the baseline's clock covers libxlsxwriter alone. The
// first row holds the field names, and the records follow in the table's order. Texts lose their
// trailing blanks and become UTF-8, the encoding that libxlsxwriter takes.
std::vector<std::vector<BareCell>> bareRows(const LocalTable& table)
{
    std::vector<std::vector<BareCell>> rows(1);
    for (const TableField& field : table.fields())
        rows.back().push_back({field.name.toUtf8()});
    for (const int record : table.order()) {
        rows.emplace_back();
        for (const Value& value : table.record(record))
            rows.back().push_back(value.type() == ValueType::Text ? BareCell{trimRight(value.text()).toUtf8()}
                                                                  : BareCell{{}, spreadsheetNumber(value)});
    }
    return rows;
}

void writeBare(const std::vector<std::vector<BareCell>>& rows, const QString& file)
{
    lxw_workbook* book = workbook_new(qUtf8Printable(file));
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd/mm/yyyy");
    for (lxw_row_t row = 0; row < rows.size(); ++row) {
        lxw_col_t column = 0;
        for (const BareCell& cell : rows[row]) {
            // Only numbers get the date format, and only in the first column, which is the
            // report's date. The heading above it is a text and goes the other way.
            if (cell.text.isEmpty())
                worksheet_write_number(sheet, row, column, cell.number, column == 0 ? date : nullptr);
            else
                worksheet_write_string(sheet, row, column, cell.text.constData(), nullptr);
            ++column;
        }
    }
    // libxlsxwriter puts the file together here and frees the book with its sheet and format, so
    // this call belongs in the measured time and none of the three may be used after it.
    if (workbook_close(book) != LXW_NO_ERROR)
        qFatal("The baseline workbook could not be written");
}

} // namespace

int main()
{
    constexpr int runs = 9;
    const QTemporaryDir folder;
    test::RecordedMessages statusLine;
    // Fills the shared work cursor, from which the baseline's rows are taken next. It must come
    // first, and it is not part of either time.
    bench::buildAuditReport();
    const auto rows = bareRows(workCursor());

    // Each run begins with a new workbook and includes saving it, as the bare side includes
    // creating and closing its own.
    const double ours = bench::bestOf(runs, [&] {
        Workbook workbook;
        toExcelOld(workbook, {});
        workbook.save(folder.filePath("ours.xlsx"));
    });
    bench::report("workbook", ours,
                  bench::bestOf(runs, [&] { writeBare(rows, folder.filePath("bare.xlsx")); }));
}
