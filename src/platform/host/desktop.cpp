#include "platform/host/desktop.h"

#include "platform/host/programs.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace vardel {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString themeIconFile(const QString& name)
{
    // Asking Qt for the theme would read the index of all its thousands of icons at every start.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, "icons/breeze/" + name + ".svg");
}

bool openHelpViewer(const QString& file, int topic)
{
    QStringList arguments{QFileInfo{file}.absoluteFilePath()};
    if (topic != 0)
        arguments.prepend(QString("--contextid=%1").arg(topic));
    return startProgram("xchm", arguments);
}

} // namespace vardel
