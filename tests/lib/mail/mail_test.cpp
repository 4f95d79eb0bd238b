#include "lib/mail/direct_mail.h"
#include "lib/mail/mail_sender.h"

#include "platform/host/paths.h"
#include "platform/values/error.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>

namespace vardel::test {
namespace {

void cancel(QDialog& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

class Mail : public testing::Test {
protected:
    Mail()
    {
        const QString request =
            "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=prueba "
            "-addext subjectAltName=IP:127.0.0.1 -keyout server.key -out server.pem";
        EXPECT_EQ(runTool("openssl", request.split(u' ')).status, 0);
        sandbox.setVariable("no_proxy", "*");
        sandbox.setVariable("VARDEL_MAIL_PROFILES", "Casa central, roto");
    }
    ~Mail() override { stopServer(); }

    void set(const QByteArray& setting, const QString& value)
    {
        sandbox.setVariable(("VARDEL_MAIL_CASA_CENTRAL_" + setting).constData(), value);
    }

    /// Starts a server and points the first profile at it.
    void serve(const QString& mode)
    {
        stopServer();
        m_server.start(python, {sourcePath("tests/lib/mail/smtp_server.py"), mode});
        ASSERT_TRUE(m_server.waitForReadyRead(120'000)) << m_server.readAllStandardError().toStdString();
        port = m_server.readLine().trimmed();
        set("SERVER", (mode == "smtps" ? "smtps://127.0.0.1:" : "smtp://127.0.0.1:") + port);
        set("SENDER", "Administración <admin@casa.uy>");
        set("USER", "ana");
        set("PASSWORD", "secreto");
        set("CA", "server.pem");
    }

    void stopServer()
    {
        m_server.kill();
        m_server.waitForFinished();
    }

    static QList<QJsonObject> received()
    {
        QList<QJsonObject> messages;
        if (fileExists("messages.txt")) {
            for (const QByteArray& line : readFile("messages.txt").trimmed().split('\n'))
                messages << QJsonDocument::fromJson(line).object();
        }
        return messages;
    }

    Sandbox sandbox;
    QString port;

private:
    QProcess m_server;
};

TEST_F(Mail, AMessageArrivesWholeWithCopiesAndAttachments)
{
    serve("starttls");
    QByteArray bytes;
    for (int byte = 0; byte < 300'000; ++byte)
        bytes += static_cast<char>(byte);
    writeFile(R"(D:\docs\año "1".bin)", bytes);
    writeFile("vacio.txt", "");
    const QString subject = QString("Liquidación € ñ😀 =?x?= ").repeated(60) + "fin";

    const auto mail = getMailApplication(" CASA CENTRAL ");
    ASSERT_TRUE(mail);
    newMessage(*mail, R"("Pérez, Ana" <ana@x.uy>; luis@x.uy;  )", "eva@x.uy, ana@x.uy", "oculto@x.uy",
               subject, "Señores:\n.\r\n--parte--\rfin", {R"(d:\DOCS\año "1".bin  )", "vacio.txt"});

    ASSERT_EQ(received().size(), 1);
    const QJsonObject message = received().first();
    EXPECT_EQ(message["sender"].toString(), "admin@casa.uy");
    EXPECT_EQ(message["recipients"].toString(), "ana@x.uy luis@x.uy eva@x.uy oculto@x.uy");
    EXPECT_EQ(message["headers"]["From"].toString(), "Administración <admin@casa.uy>");
    EXPECT_EQ(message["headers"]["To"].toString(), R"("Pérez, Ana" <ana@x.uy>, luis@x.uy)");
    EXPECT_EQ(message["headers"]["Cc"].toString(), "eva@x.uy, ana@x.uy");
    EXPECT_EQ(message["headers"]["Subject"].toString(), subject);
    EXPECT_FALSE(QJsonDocument{message["headers"].toObject()}.toJson().contains("oculto"));
    EXPECT_EQ(message["body"].toString(), "Señores:\r\n.\r\n--parte--\r\nfin");
    EXPECT_TRUE(message["attachments"] ==
                QJsonObject({{R"(año "1".bin)", QString{bytes.toHex()}}, {"vacio.txt", ""}}));
    EXPECT_EQ(readFile("logins.txt"), "encrypted\nencrypted\n");
}

TEST_F(Mail, ARefusedMessageGoesToNobodyAndLeavesTheSessionUsable)
{
    serve("smtps");
    ASSERT_EQ(xmLogin(), 0);
    const MailMessage refused[] = {
        {.to = "a@x.uy\r\nBcc: b@x.uy"},
        {.to = "a@x.uy", .cc = "b@x.uy\n"},
        {.to = "a@x.uy", .bcc = "\rb@x.uy"},
        {.to = "a@x.uy", .subject = "hola\nBcc: b@x.uy"},
        {.to = "a@x.uy> NOTIFY=NEVER"},
        {.to = "a@x.uy; ana"},
        {.to = " ; "},
        {.to = "a@x.uy; nadie@x.uy"},
        {.to = "a@x.uy", .attachments = {"falta.pdf"}},
        {.to = "a@x.uy", .attachments = {"."}},
    };
    for (const MailMessage& message : refused)
        EXPECT_THROW(
            xmSend(message.to, message.cc, message.bcc, message.subject, "", message.attachments.value(0)),
            Error)
            << &message - refused;

    xmSend("", "c@x.uy", "d@x.uy", "Hola", "texto", "server.pem");
    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(received().first()["recipients"].toString(), "c@x.uy d@x.uy");
    EXPECT_EQ(received().first().value("attachments").toObject().keys(), QStringList{"server.pem"});

    // Why the server failed is told in Spanish, with its own words where it refused.
    const auto failure = [](const QString& to) {
        try {
            xmSend(to, "", "", "", "");
        } catch (const Error& error) {
            return error.message();
        }
        return QString{};
    };
    EXPECT_EQ(failure("nadie@x.uy"),
              "Falló el servidor de correo del perfil Casa central: El servidor no aceptó "
              "lo que se le envió, o se cortó la conexión (el servidor respondió: 550 "
              "No such user).");
    stopServer();
    EXPECT_EQ(failure("a@x.uy"),
              "Falló el servidor de correo del perfil Casa central: El servidor no acepta la conexión.");
    xmLogout();
    EXPECT_THROW(xmLogout(), Error);
}

TEST_F(Mail, CredentialsGoOnlyToAVerifiedServerThroughTls)
{
    const auto logonFails = [] {
        const NextDialog user{cancel};
        return !getMailApplication("");
    };
    serve("starttls");
    set("CA", "");
    EXPECT_TRUE(logonFails()) << "unknown authority";
    set("CA", "server.pem");
    set("SERVER", "smtp://localhost:" + port);
    EXPECT_TRUE(logonFails()) << "certificate of another name";

    serve("plain");
    EXPECT_TRUE(logonFails()) << "no TLS";
    set("USER", "");
    set("PASSWORD", "");
    set("SERVER", "smtp://ana:secreto@127.0.0.1:" + port);
    EXPECT_TRUE(logonFails()) << "credentials in the address";

    set("SERVER", "127.0.0.1:" + port);
    zelvMail{""}.newMessage("a@x.uy", "", "", "", "sin credenciales");
    EXPECT_EQ(received().value(0).value("body").toString(), "sin credenciales");
    EXPECT_FALSE(fileExists("logins.txt"));
}

TEST_F(Mail, AFailedLogonLetsTheUserPickAProfileOnce)
{
    const auto pickFirst = [](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox*>("profile")->currentText(), "Casa central");
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    serve("starttls");
    for (const char* profile : {"roto", "desconocido"}) {
        const NextDialog user{pickFirst};
        EXPECT_TRUE(zelvMail{profile}.isActive());
    }

    set("PASSWORD", "otra");
    const NextDialog user{[&](QDialog& dialog) {
        const QString reason = dialog.findChild<QLabel*>()->text();
        EXPECT_TRUE(reason.contains("no aceptó el usuario o la contraseña (el servidor respondió: 535"))
            << reason.toStdString();
        pickFirst(dialog);
    }};
    const zelvMail mail{"Casa central"};
    EXPECT_FALSE(mail.isActive());
    mail.newMessage("a@x.uy", "", "", "", "");
    EXPECT_TRUE(received().isEmpty());
}

TEST_F(Mail, AMachineWithoutProfilesHasNoMail)
{
    sandbox.setVariable("VARDEL_MAIL_PROFILES", "");
    EXPECT_FALSE(getMailApplication("Casa central"));
    EXPECT_EQ(xmLogin(), 1);
    EXPECT_THROW(xmSend("a@x.uy", "", "", "", ""), Error);
}

} // namespace
} // namespace vardel::test
