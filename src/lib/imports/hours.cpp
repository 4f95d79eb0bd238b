#include "lib/imports/hours.h"

#include "lib/system/text_lines.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

array noHours()
{
    return array{500, 4};
}

} // namespace

void xintrlj(QDate date, int fromEmployee, int toEmployee, QChar drive, array& hours, int& count, int& error)
{
    const QString path = drive + QString(R"(:\hliq.txt)");
    error = fileExists(path) ? 0 : 1;
    if (error) {
        messages().show(
            {.text = "No existe el archivo " + path, .title = "ZELV", .icon = MessageBox::Icon::Information});
        return;
    }

    array rows = noHours();
    for (const QString& line : readLines(path)) {
        const auto number = [&](int first, int last) {
            return Decimal::leading(positions(line, first, last).replace(u',', u'.'));
        };
        const Decimal employee = number(1, 6);
        if (!isBlank(line) && fromEmployee <= employee && employee <= toEmployee)
            rows.assign(rows.tope + 1, {date, employee, number(7, 9), number(10, 18)});
    }
    hours = std::move(rows);
    count = hours.tope;
}

void xIntHRl(QDate from, QDate to, int fromEmployee, int toEmployee, QChar drive, array& hours, int& count,
             int& error)
{
    const QString path = drive + QString(":Tremby.dbf");
    error = fileExists(path) ? 0 : 1;
    if (error)
        return;

    array rows = noHours();
    const LocalTable table = openDbf(path, Sharing::Exclusive);
    for (const int record : table.order()) {
        const QDate day = table.value(record, "fchdesde").date();
        const Decimal employee = Decimal::leading(table.value(record, "numero").text()).truncated();
        if (day < from || day > to || employee < fromEmployee || employee > toEmployee)
            continue;
        for (const auto& [code, field] : {std::pair{4, "h_4"}, {5, "h_5"}}) {
            if (const Decimal& worked = table.value(record, field).number(); worked > 0)
                rows.assign(rows.tope + 1, {day, employee, code, worked});
        }
    }
    hours = std::move(rows);
    count = hours.tope;
}

} // namespace vardel
