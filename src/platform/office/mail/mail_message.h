#pragma once

#include <QDateTime>
#include <QStringList>

namespace vardel {

/// A plain-text message. An address text lists "ana@x.uy" or "Ana <ana@x.uy>", parted by ";" or ",".
struct MailMessage {
    QString to;
    QString cc;
    QString bcc;
    QString subject;
    QString body;
    /// File names in their Windows form; blank ones are passed over.
    QStringList attachments;
};

/// A message as it travels.
struct OutgoingMail {
    QByteArray sender;
    QByteArrayList recipients;
    QByteArray content;
};

/// Raises an Error for a line break in an address or the subject, an address that is none, a message
/// without recipients and an attachment that cannot be read.
OutgoingMail composeMail(const MailMessage& message, const QString& sender, const QDateTime& now);

} // namespace vardel
