#pragma once

#include "lib/arrays/array.h"

#include <QCoreApplication>

namespace vardel {

/// The program file's name, without folder and extension, in lower case.
QString getprogramname(const QString& programFile = QCoreApplication::applicationFilePath());

/// The version that the running program gave to its application object; empty when it gave none.
QString xGetVersion();

/// When the program file last changed, as "05/03/15 08:30:05"; empty when it is not found.
QString xGetExeDate(const QString& programFile = QCoreApplication::applicationFilePath());

/// One row with the program file's name, size, date, time and attribute letters (R read-only, A ordinary
/// file, H hidden). The row stays unwritten when the file is not found.
array xdir(const QString& programFile = QCoreApplication::applicationFilePath());

} // namespace vardel
