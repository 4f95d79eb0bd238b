/*
 * Turns the installation's environment variables into typed settings. Every function here reads
 * through text(), which adds the common prefix and treats an empty variable like a missing one.
 * Nothing is cached, so each call looks at the environment again. A bad number is handled in two
 * ways: byteValue() raises an Error, while webServiceSeconds() falls back to its usual value.
 */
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
    // The fallback passes through the same parsing as a real value: unset with 127 gives "127" and
    // then 127, while "300" or "abc" raises the Error.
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
        // Upper case comes first, because the pattern would turn small letters into underscores
        // too: "ventas uy" gives MAIL_VENTAS_UY, so its server is read from
        // VARDEL_MAIL_VENTAS_UY_SERVER.
        const QString group = "MAIL_" + name.toUpper().replace(notInAVariable, "_");
        profiles.push_back({name, text(group + "_SERVER"), text(group + "_SENDER"), text(group + "_USER"),
                            text(group + "_PASSWORD"), text(group + "_CA")});
    }
    return profiles;
}

QString cfeNamespace()
{
    return text("CFE_NAMESPACE", "http://cfe.dgi.gub.uy");
}

QString dgiNamespace()
{
    return text("DGI_NAMESPACE", "http://dgi.gub.uy");
}

QString dgiHost()
{
    return text("DGI_HOST");
}

QString dgiTestUrl()
{
    return text("DGI_TEST_URL");
}

QString centralBankHost()
{
    return text("BCU_HOST");
}

QString vendorFirstHost()
{
    return text("VENDOR_HOST_1");
}

QString vendorSecondHost()
{
    return text("VENDOR_HOST_2");
}

QString vendorFolderWord()
{
    return text("VENDOR_FOLDER_WORD");
}

QString vendorAddress()
{
    return text("VENDOR_ADDRESS");
}

QString senderTaxNumber()
{
    return text("VENDOR_SENDER");
}

QString contentKey()
{
    return text("CONTENT_KEY");
}

QString contentIv()
{
    return text("CONTENT_IV");
}

QString trustedAuthoritiesFile()
{
    return text("WS_CA");
}

int webServiceSeconds()
{
    constexpr int usual = 120;
    // Text that is missing, not a number or too large for an int parses to 0, so it gets the usual
    // value just as "-5" does.
    const int seconds = text("WS_TIMEOUT").toInt();
    return seconds > 0 ? seconds : usual;
}

} // namespace vardel::settings
