#pragma once

#include "platform/forms/form.h"

namespace vardel {

/// A small panel that asks for a few values. Tab or Enter out of its last field confirms.
class DialogPanel : public Form {
public:
    explicit DialogPanel(FormDefinition definition, const std::vector<MenuEntry>& ownEntries = {});

protected:
    /// Adds Confirmar, Cerrar and Ayuda. Call it after the last field.
    void addButtons(const QString& confirmTooltip);
    void tabbedTo(Control& control) override;

private:
    const Control* m_lastField = nullptr;
    const Control* m_confirm = nullptr;
};

} // namespace vardel
