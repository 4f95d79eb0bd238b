#pragma once

#include <QString>

// Everything that an installation supplies, read from the environment variables VARDEL_*.
// This is the only place that reads them; the README lists them.

namespace vardel::settings {

/// VARDEL_DRIVES: the folder that holds one sub-folder for each drive letter.
QString drivesRoot();

} // namespace vardel::settings
