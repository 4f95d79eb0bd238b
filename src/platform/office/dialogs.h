#pragma once

#include <QDialog>

namespace vardel {

/// The window that a dialog opened now belongs to; null when the program has none.
QWidget* dialogParent();

/// Puts Qt's own dialogs and context menus into Spanish, from the first call on.
void translateQtTexts();

/// Shows the dialog and waits for it; true when it was accepted. Throws ProgramEnd when the program was
/// told to end meanwhile.
bool runDialog(QDialog& dialog);

} // namespace vardel
