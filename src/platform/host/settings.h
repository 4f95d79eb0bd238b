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

// Electronic invoicing. A host is "name" or "name:port", and empty when it is not set.

/// VARDEL_CFE_NAMESPACE: the namespace of the tax authority's documents.
QString cfeNamespace();
/// VARDEL_DGI_NAMESPACE: the namespace of its services.
QString dgiNamespace();
/// VARDEL_DGI_HOST: its e-invoice host.
QString dgiHost();
/// VARDEL_DGI_TEST_URL: where documents go while the file "_dgiprueba.txt" exists.
QString dgiTestUrl();
/// VARDEL_BCU_HOST: the central bank's exchange-rate host.
QString centralBankHost();
/// VARDEL_VENDOR_HOST_1: the CFE vendor's host when the working directory holds the folder word.
QString vendorFirstHost();
/// VARDEL_VENDOR_HOST_2: its host otherwise.
QString vendorSecondHost();
/// VARDEL_VENDOR_FOLDER_WORD: that word.
QString vendorFolderWord();
/// VARDEL_VENDOR_ADDRESS: the vendor's web address, with which its SOAP action begins.
QString vendorAddress();
/// VARDEL_VENDOR_SENDER: the sender's tax number.
QString senderTaxNumber();
/// VARDEL_CONTENT_KEY: the Triple-DES key of encrypted fiscal data, in 48 hexadecimal digits.
QString contentKey();
/// VARDEL_CONTENT_IV: its IV, in 16.
QString contentIv();
/// VARDEL_WS_CA: a file with the authorities that vouch for the services; empty for the system's.
QString trustedAuthoritiesFile();
/// VARDEL_WS_TIMEOUT: the seconds that a web-service call may take.
int webServiceSeconds();

} // namespace vardel::settings
