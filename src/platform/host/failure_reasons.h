#pragma once

#include <QString>

class QFileDevice;

namespace vardel {

// Every failure of the system that reaches the user is told by these, in Spanish, whatever the language of
// the machine.

/// Why a call to the system failed, from the errno value that it left: "No queda espacio en el disco".
/// Without a sentence's final point.
QString systemReason(int error);

/// Why the last call on `file` failed. `error` is errno as that call left it; Qt finds some faults, such as
/// a folder where a file should be, without one, and a write that the disk cuts short is no error to it.
QString fileReason(const QFileDevice& file, int error);

} // namespace vardel
