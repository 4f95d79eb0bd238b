#pragma once

#include <QIcon>
#include <QPixmap>

namespace vardel {

/// The installation's picture at a path in its Windows form; null when there is none.
QPixmap installedPicture(const QString& path);

/// The installation's button picture or icon of that name, or else the icon theme's likeness of it.
QIcon iconNamed(const QString& name);
/// The same as a window's icon, in the sizes that a window manager shows.
QIcon windowIconNamed(const QString& name);

} // namespace vardel
