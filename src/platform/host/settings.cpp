#include "platform/host/settings.h"

#include <QRegularExpression>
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

std::vector<MailProfile> mailProfiles()
{
    static const QRegularExpression notInAVariable{"[^A-Z0-9]"};
    std::vector<MailProfile> profiles;
    for (const QString& entry : text("MAIL_PROFILES").split(u',', Qt::SkipEmptyParts)) {
        const QString name = entry.trimmed();
        const QString group = "MAIL_" + name.toUpper().replace(notInAVariable, "_");
        profiles.push_back({name, text(group + "_SERVER"), text(group + "_SENDER"), text(group + "_USER"),
                            text(group + "_PASSWORD"), text(group + "_CA")});
    }
    return profiles;
}

} // namespace vardel::settings
