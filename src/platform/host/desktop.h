#pragma once

#include <QString>

namespace vardel {

/// Whether this session names a display on which a window can be shown.
bool hasDisplay();

/// The file of a picture of the icon theme, such as "actions/22/edit-find"; empty when it is missing.
QString themeIconFile(const QString& name);

/// Opens a compiled help file in its viewer, at a topic or, with 0, at its contents.
bool openHelpViewer(const QString& file, int topic);

} // namespace vardel
