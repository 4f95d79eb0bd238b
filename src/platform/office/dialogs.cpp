#include "platform/office/dialogs.h"

#include "platform/host/messages.h"

#include <QApplication>
#include <QMainWindow>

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

bool runDialog(QDialog& dialog)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages().keepResponsive();
    return accepted;
}

} // namespace vardel
