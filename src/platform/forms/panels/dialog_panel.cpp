#include "platform/forms/panels/dialog_panel.h"

namespace vardel {

DialogPanel::DialogPanel(FormDefinition definition, const std::vector<MenuEntry>& ownEntries)
    : Form(std::move(definition))
{
    std::vector<MenuEntry> entries{entry::refresh, entry::programName};
    entries.insert(entries.end(), ownEntries.begin(), ownEntries.end());
    setMenus(standardMenus(entries));
}

void DialogPanel::addButtons(const QString& confirmTooltip)
{
    m_lastField = controls().back();
    m_confirm = &addButton({"Confirmar", "Confirma.bmp", confirmTooltip, action::confirm});
    addButton({"Cerrar", "Cerrar.bmp", "Cerrar", action::close});
    addButton({"Ayuda", "Ayuda.bmp", "Ayuda", action::help});
}

void DialogPanel::tabbedTo(Control& control)
{
    if (&control == m_confirm && m_lastField->canTakeFocus())
        MB_Local_Run(action::confirm);
}

} // namespace vardel
