#include "platform/host/settings.h"

#include "platform/values/error.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace vardel::settings {
namespace {

QString text(const QString& name, const QString& fallback = {})
{
    const QString value = qEnvironmentVariable(qPrintable("VARDEL_" + name));
    return value.isEmpty() ? fallback : value;
}

int byteValue(const QString& name, int fallback)
{
    bool isNumber = false;
    const int value = text(name, QString::number(fallback)).toInt(&isNumber);
    if (!isNumber || value < 0 || value > 255)
        throw Error(QString("VARDEL_%1 debe ser un número entre 0 y 255.").arg(name));
    return value;
}

} // namespace

QString drivesRoot()
{
    return text("DRIVES",
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vardel/drives");
}

QString dataSource(const QString& ofThisBuild)
{
    return text("DATA_SOURCE", ofThisBuild);
}

int scrambleThreshold()
{
    return byteValue("SCRAMBLE_THRESHOLD", 127);
}

int scrambleAmount()
{
    return byteValue("SCRAMBLE_AMOUNT", 128);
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
