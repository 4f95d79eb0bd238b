#include "platform/office/dialogs.h"

#include "platform/host/messages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QTranslator>

namespace vardel {

QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    }
    return nullptr;
}

void translateQtTexts()
{
    if (qApp->findChild<QTranslator*>({}, Qt::FindDirectChildrenOnly))
        return;
    auto* spanish = new QTranslator{qApp};
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
}

bool runDialog(QDialog& dialog)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages().keepResponsive();
    return accepted;
}

} // namespace vardel
