#include "lib/reports/export_file_name.h"

#include "platform/office/dialogs.h"
#include "platform/values/text.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace vardel {
namespace {

/// The characters of a file's name that the list shows at the least beside the other columns.
constexpr int leastNameCharacters = 16;

constexpr auto exportTypes =
    "Microsoft Excel worksheet:XLS;Lotus 1-2-3 revision 2.x spreadsheet:WK1;"
    "Lotus 1-2-3 spreadsheet:WKS;Texto delimitado por tabulaciones:TXT;DBF (dBASE):DBF";

QStringList nameFilters(const QString& typeList)
{
    QStringList filters;
    for (const QString& type : typeList.split(u';', Qt::SkipEmptyParts))
        filters << QString("%1 (*.%2)").arg(type.section(u':', 0, 0), trimBlanks(type.section(u':', -1)));
    return filters;
}

/// Qt opens the dialog at one size on every desktop, with a side bar and columns of fixed widths, which cut
/// their names. It gets room for them in its font, up to nearly the whole desktop.
void fitToScreen(QFileDialog& dialog)
{
    const QFontMetrics measure = dialog.fontMetrics();
    const QSize wanted{measure.averageCharWidth() * 130, measure.height() * 34};
    const QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen();
    const QSize room = screen->availableGeometry().size() * 19 / 20;
    dialog.resize(wanted.boundedTo(room).expandedTo(dialog.sizeHint().boundedTo(room)));

    auto* splitter = dialog.findChild<QSplitter*>("splitter");
    auto* places = dialog.findChild<QListView*>("sidebar");
    auto* files = dialog.findChild<QTreeView*>("treeView");
    if (!splitter || !places || !files || splitter->count() != 2)
        return;
    const int scrollBar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int side =
        std::min(places->sizeHintForColumn(0) + 2 * places->frameWidth() + scrollBar, dialog.width() / 3);
    splitter->setSizes({side, dialog.width() - side});

    // Each column as wide as its header and the widest value it usually shows, and the name takes what they
    // leave, whatever width the dialog last had or the user gave it. Where that is too little for a name, the
    // list shows the names alone.
    QHeaderView& header = *files->header();
    // The sizes and dates are written as the system's language writes them.
    const QLocale language = QLocale::system();
    const QStringList widest{
        {},
        language.formattedDataSize(999'900),
        "xlsx File",
        language.toString(QDateTime{{2000, 12, 30}, {23, 59, 59}}, QLocale::ShortFormat)};
    const int margins =
        2 * dialog.style()->pixelMetric(QStyle::PM_HeaderMargin) + header.fontMetrics().height();
    int others = 0;
    for (int column = 1; column < header.count() && column < widest.size(); ++column) {
        const QString caption = files->model()->headerData(column, Qt::Horizontal).toString();
        const int width = std::max(header.fontMetrics().horizontalAdvance(caption),
                                   files->fontMetrics().horizontalAdvance(widest[column])) +
                          margins;
        header.setSectionResizeMode(column, QHeaderView::Interactive);
        header.resizeSection(column, width);
        others += width;
    }
    header.setStretchLastSection(false);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    const int nameRoom = dialog.width() - side - others - 4 * scrollBar;
    const int leastName = files->fontMetrics().averageCharWidth() * leastNameCharacters + margins;
    dialog.setViewMode(nameRoom >= leastName ? QFileDialog::Detail : QFileDialog::List);
}

} // namespace

QString xgetFile(const QString& typeList)
{
    QFileDialog dialog{dialogParent(), "Seleccionar archivo"};
    dialog.setNameFilters(nameFilters(isBlank(typeList) ? exportTypes : typeList));
    // Only a dialog for saving takes a new name on every desktop. The caller asks about overwriting.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::FileName, "Archivo");
    dialog.setLabelText(QFileDialog::Accept, "Seleccionar");
    fitToScreen(dialog);
    return runDialog(dialog) ? dialog.selectedFiles().value(0) : QString{};
}

QString xgetFullName(const QString& fileName, const QString& extension)
{
    const QString name = upperCase(trimBlanks(fileName));
    const QString ending = u'.' + upperCase(trimBlanks(extension));
    return name.endsWith(ending) ? name : name + ending;
}

} // namespace vardel
