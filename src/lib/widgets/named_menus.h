#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vardel {

struct NamedMenuBar {
    /// "&" marks the hot key. A bar without a caption is a dividing line.
    QString caption;
    /// A bar without one is shown disabled.
    std::function<void()> action;
};

/// Defines a shortcut menu, or replaces it. Names are found whatever their case and the blanks around them.
void defineMenu(const QString& name, std::vector<NamedMenuBar> bars);

/// Shows the menu at the mouse pointer and runs the chosen bar. Raises an Error when there is no such menu.
void xPopUp(const QString& name);

} // namespace vardel
