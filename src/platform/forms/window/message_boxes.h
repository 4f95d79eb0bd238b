#pragma once

#include "platform/host/messages.h"

class QWidget;

namespace vardel {

/// Shows the box, with Spanish buttons, over `parent` and waits for the answer.
Answer showMessageBox(QWidget& parent, const MessageBox& box);

/// Shows a note in the corner of `parent` until the next key or click.
void showPassingNote(QWidget& parent, const QString& text);

} // namespace vardel
