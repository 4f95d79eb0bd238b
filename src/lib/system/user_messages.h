#pragma once

#include <QString>

namespace vardel {

/// Shows the text on the message line, without waiting. Always gives 0.
int msgnw(const QString& text);

/// Asks a question whose default answer is No: 6 for Yes, 7 for No.
int askYN(const QString& question);
/// The same with a third button: 2 for Cancel.
int askYNC(const QString& question);

/// Does nothing: the handler for a failure that is to be ignored.
inline void nop(const auto&...) {}

} // namespace vardel
