/*
 * Copies what a grid has loaded and exports the copy in the format picked from a menu or asked
 * for. gridmenu passes the data of the chosen action as a format code to xSubfile, which settles
 * format and file name before it takes the snapshot.
 */
#include "lib/reports/grid_menu.h"

#include "lib/reports/export_dialog.h"
#include "lib/reports/grid_export.h"
#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "platform/forms/window/main_window.h"

#include <QMenu>

namespace vardel {
namespace {

GridSnapshot snapshotOf(const GridModel& grid)
{
    GridSnapshot snapshot;
    for (const GridColumn& column : grid.columns())
        snapshot.columns.push_back(
            {column.caption, column.mask.type, column.mask.width, column.mask.decimals});
    for (const Row& row : grid.loadedRows()) {
        std::vector<Value>& cells = snapshot.rows.emplace_back();
        // Cells follow the order of the columns, since exportGrid pairs the two by position.
        for (const GridColumn& column : grid.columns())
            cells.push_back(row[column.value]);
    }
    return snapshot;
}

} // namespace

void gridmenu()
{
    QMenu menu{&MainWindow::current()};
    menu.addAction("Listar por impresora")->setData("PRN");
    // Without data its code is an empty string, which makes xSubfile ask.
    menu.addAction("Exportar a un archivo");
    menu.addAction("Abrir en Microsoft Excel")->setData("MSE");
    if (const QAction* chosen = menu.exec(QCursor::pos()))
        xSubfile(chosen->data().toString());
}

void xSubfile(QString format)
{
    const std::vector<Form*>& forms = MainWindow::current().forms();
    const Grid* grid = forms.empty() ? nullptr : forms.back()->firstGrid();
    if (!grid)
        return;
    QString fileName;
    if (format.isEmpty())
        wexpxls(fileName, format);
    // A format still empty after the question ends the command without an export.
    if (!format.isEmpty())
        exportGrid(snapshotOf(grid->rows()), fileName, format);
}

} // namespace vardel
