/*
 * Turns a message as the program writes it into the bytes and the envelope that SMTP needs.
 * composeMail() parses the address lists into mailboxes, builds the recipients from them, writes
 * the headers and lets content() append the body and attachments. Text outside the plain set is
 * encoded on the way, so the result is pure ASCII with CRLF line ends. Every problem is raised as
 * an Error, so a caller never gets half a message.
 */
#include "platform/office/mail/mail_message.h"

#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace vardel {
namespace {

struct Mailbox {
    QString name;
    QByteArray address;
};

// A line break inside a header value would end that header and let the rest be read as further
// headers. The patterns below rely on this check too, since their "$" also matches before a final
// line break.
void refuseLineBreak(const QString& text)
{
    if (text.contains(u'\r') || text.contains(u'\n'))
        throw Error("Las direcciones y el asunto de un correo no pueden tener saltos de línea.");
}

QList<Mailbox> mailboxes(const QString& list)
{
    static const QRegularExpression entry{R"((?:"[^"]*+"|[^;,])++)"};
    // Captures the name without its outer quotes, then what stands between the angle brackets.
    static const QRegularExpression named{R"re(^"?(.*?)"?\s*<(.*)>$)re"};
    static const QRegularExpression address{R"(^[\w.!#$%&'*+/=?^`{|}~-]+@[\w.-]+$)"};

    refuseLineBreak(list);
    QList<Mailbox> found;
    for (const QRegularExpressionMatch& match : entry.globalMatch(list)) {
        const QString text = match.captured().trimmed();
        if (text.isEmpty())
            continue;
        const auto parts = named.match(text);
        const QString bare = parts.hasMatch() ? parts.captured(2) : text;
        if (!address.match(bare).hasMatch())
            throw Error(QString("«%1» no es una dirección de correo.").arg(text));
        // A bare address has no first capture, so its name is empty. The address pattern admits
        // only ASCII, so toLatin1() loses nothing.
        found.append({parts.captured(1), bare.toLatin1()});
    }
    return found;
}

/// A header's text: as it is when that is safe, otherwise in encoded words short enough for any relay.
QByteArray headerText(const QString& text)
{
    static const QRegularExpression plain{"^[A-Za-z0-9 ]{0,60}$"};
    if (plain.match(text).hasMatch())
        return text.toLatin1();

    // 39 bytes become 52 base64 characters, and with the 12 of the frame a word has 64, below the
    // 75 that the standard allows. Readers drop the folding between neighbouring words, so the
    // text joins up again.
    constexpr qsizetype bytesPerWord = 39;
    const QByteArray bytes = text.toUtf8();
    QByteArrayList words;
    for (qsizetype start = 0, end = 0; start < bytes.size(); start = end) {
        // For an "ñ" in bytes 38 and 39, end starts at 39, finds the second half there and steps
        // back to 38, so the letter goes whole into the next word.
        end = std::min(start + bytesPerWord, bytes.size());
        // A word must not end inside a character.
        while (end < bytes.size() && (bytes[end] & 0xc0) == 0x80)
            --end;
        words << "=?utf-8?B?" + bytes.mid(start, end - start).toBase64() + "?=";
    }
    return words.join("\r\n ");
}

// An empty list gives no header at all. A name with a comma needs no quotes, because headerText()
// encodes it.
QByteArray addressHeader(const QByteArray& name, const QList<Mailbox>& list)
{
    QByteArrayList entries;
    for (const Mailbox& box : list)
        entries << (box.name.isEmpty() ? box.address : headerText(box.name) + " <" + box.address + '>');
    return list.isEmpty() ? QByteArray{} : name + ": " + entries.join(",\r\n ") + "\r\n";
}

QByteArray part(const QByteArray& headers, const QByteArray& bytes)
{
    // 57 bytes give 76 base64 characters, the longest line that MIME allows. As 57 is a multiple
    // of 3, padding can appear only on the last line.
    constexpr qsizetype bytesPerLine = 57;
    QByteArray text = headers + "Content-Transfer-Encoding: base64\r\n\r\n";
    for (qsizetype start = 0; start < bytes.size(); start += bytesPerLine)
        text += bytes.mid(start, bytesPerLine).toBase64() + "\r\n";
    return text;
}

QByteArray bodyPart(QString body)
{
    // The pair is tried before the single characters, so an existing CRLF is not doubled.
    static const QRegularExpression lineEnd{"\r\n?|\n"};
    return part("Content-Type: text/plain; charset=utf-8\r\n", body.replace(lineEnd, "\r\n").toUtf8());
}

QByteArray attachmentPart(const QString& path)
{
    const auto bytes = fileBytes(path);
    if (!bytes)
        throw Error(QString("No se puede leer el archivo adjunto %1.").arg(shownPath(path)));

    const QFileInfo info{hostPath(path)};
    // The type is judged by the file name alone, not by its contents.
    QByteArray type = QMimeDatabase{}.mimeTypeForFile(info, QMimeDatabase::MatchExtension).name().toLatin1();
    // Those two families must not be encoded, and an attachment has to arrive byte for byte.
    if (type.startsWith("message/") || type.startsWith("multipart/"))
        type = "application/octet-stream";
    return part("Content-Type: " + type + "\r\nContent-Disposition: attachment;\r\n filename*=utf-8''" +
                    info.fileName().toUtf8().toPercentEncoding() + "\r\n",
                *bytes);
}

QByteArray content(const MailMessage& message)
{
    QByteArrayList parts{bodyPart(message.body)};
    for (const QString& path : message.attachments) {
        if (!isBlank(path))
            parts << attachmentPart(trimBlanks(path));
    }
    // Without attachments the body's own headers simply continue the message's headers.
    if (parts.size() == 1)
        return parts.first();
    // Base64 has no hyphen, so no line of a part can be taken for the boundary.
    return "Content-Type: multipart/mixed; boundary=parte\r\n\r\n--parte\r\n" +
           parts.join("\r\n--parte\r\n") + "\r\n--parte--\r\n";
}

} // namespace

OutgoingMail composeMail(const MailMessage& message, const QString& sender, const QDateTime& now)
{
    refuseLineBreak(message.subject);
    const QList<Mailbox> from = mailboxes(sender);
    const QList<Mailbox> to = mailboxes(message.to);
    const QList<Mailbox> cc = mailboxes(message.cc);
    if (from.size() != 1)
        throw Error("El perfil de correo debe tener un remitente.");

    OutgoingMail mail{.sender = from.first().address};
    // Blind recipients go into the envelope only and are written in no header. Someone listed
    // twice with the same spelling gets one copy.
    for (const Mailbox& box : to + cc + mailboxes(message.bcc)) {
        if (!mail.recipients.contains(box.address))
            mail.recipients << box.address;
    }
    if (mail.recipients.isEmpty())
        throw Error("El correo no tiene destinatarios.");

    const QByteArray domain = mail.sender.mid(mail.sender.indexOf('@'));
    mail.content = "Date: " + now.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    mail.content += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::Id128) + domain + ">\r\n";
    mail.content += addressHeader("From", from) + addressHeader("To", to) + addressHeader("Cc", cc);
    mail.content += "Subject: " + headerText(message.subject) + "\r\n";
    // content() must come last: it begins with headers and brings the blank line that closes them.
    mail.content += "MIME-Version: 1.0\r\n" + content(message);
    return mail;
}

} // namespace vardel
