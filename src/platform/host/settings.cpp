#include "platform/host/settings.h"

#include <QStandardPaths>

namespace vardel::settings {
namespace {

QString text(const QString& name, const QString& fallback = {})
{
    const QString value = qEnvironmentVariable(qPrintable("VARDEL_" + name));
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString drivesRoot()
{
    return text("DRIVES",
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vardel/drives");
}

} // namespace vardel::settings
