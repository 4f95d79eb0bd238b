#include "lib/widgets/named_menus.h"

#include "platform/office/dialogs.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QMenu>

#include <map>

namespace vardel {
namespace {

std::map<QString, std::vector<NamedMenuBar>>& definedMenus()
{
    static std::map<QString, std::vector<NamedMenuBar>> menus;
    return menus;
}

QString keyOf(const QString& name)
{
    return upperCase(trimBlanks(name));
}

/// A copy of the chosen bar's action, which is then free to redefine its own menu.
std::function<void()> chosenAction(const std::vector<NamedMenuBar>& bars)
{
    std::function<void()> chosen;
    QMenu menu{dialogParent()};
    for (const NamedMenuBar& bar : bars) {
        QAction* entry = menu.addAction(bar.caption, [&chosen, action = bar.action] { chosen = action; });
        entry->setSeparator(bar.caption.isEmpty());
        entry->setEnabled(bar.action != nullptr);
    }
    menu.exec(QCursor::pos());
    return chosen;
}

} // namespace

void defineMenu(const QString& name, std::vector<NamedMenuBar> bars)
{
    definedMenus()[keyOf(name)] = std::move(bars);
}

void xPopUp(const QString& name)
{
    const auto menu = definedMenus().find(keyOf(name));
    if (menu == definedMenus().end() || menu->second.empty())
        throw Error(QString("El menú %1 no está definido.").arg(trimBlanks(name)));
    if (const auto action = chosenAction(menu->second))
        action();
}

} // namespace vardel
