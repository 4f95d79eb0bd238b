#pragma once

#include <QString>

#include <vector>

// Everything that an installation supplies, read from the environment variables VARDEL_*.
// This is the only place that reads them; the README lists them.

namespace vardel::settings {

/// VARDEL_DRIVES: the folder that holds one sub-folder for each drive letter.
QString drivesRoot();

/// VARDEL_DATA_SOURCE: the ODBC data source, where it is not the one that the build was made for.
QString dataSource(const QString& ofThisBuild);

/// VARDEL_SCRAMBLE_THRESHOLD and VARDEL_SCRAMBLE_AMOUNT: the password scramble's two numbers.
/// Each raises an Error when its variable is not a number from 0 to 255.
int scrambleThreshold();
int scrambleAmount();

struct MailProfile {
    QString name;
    /// "smtp://host:587" or "smtps://host".
    QString server;
    QString sender;
    QString user;
    QString password;
    /// A file with the certificate authorities to trust; empty for the system's.
    QString authorities;
};

/// The profiles named in VARDEL_MAIL_PROFILES, each from VARDEL_MAIL_<NAME>_SERVER, _SENDER, _USER,
/// _PASSWORD and _CA.
std::vector<MailProfile> mailProfiles();

} // namespace vardel::settings
