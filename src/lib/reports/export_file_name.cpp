#include "lib/reports/export_file_name.h"

#include "platform/office/dialogs.h"
#include "platform/values/text.h"

#include <QFileDialog>

namespace vardel {
namespace {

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
    return runDialog(dialog) ? dialog.selectedFiles().value(0) : QString{};
}

QString xgetFullName(const QString& fileName, const QString& extension)
{
    const QString name = upperCase(trimBlanks(fileName));
    const QString ending = u'.' + upperCase(trimBlanks(extension));
    return name.endsWith(ending) ? name : name + ending;
}

} // namespace vardel
