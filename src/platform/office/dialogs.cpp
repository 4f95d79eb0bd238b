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

namespace {

/// Qt's Spanish texts call the key Esc "Escape", where the desktops' own menus write "Esc". Asked first, this
/// gives that one name and leaves every other text to them.
class KeyNames : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* text, const char*, int) const override
    {
        return qstrcmp(context, "QShortcut") == 0 && qstrcmp(text, "Esc") == 0 ? QString{text} : QString{};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void translateQtTexts()
{
    if (qApp->findChild<QTranslator*>({}, Qt::FindDirectChildrenOnly))
        return;
    auto* spanish = new QTranslator{qApp};
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(spanish);
        QApplication::installTranslator(new KeyNames{qApp});
    }
}

bool runDialog(QDialog& dialog)
{
    const bool accepted = dialog.exec() == QDialog::Accepted;
    messages().keepResponsive();
    return accepted;
}

} // namespace vardel
