/*
 * Tests the one certificate session of the process, which free functions open, use and close:
 * `xCrypCreate` opens it, `xCryptoSign` needs it, and `xCrypClose` or `xBye` ends it. Certificates
 * and key files are made afresh in a sandbox. Refusals are checked by the empty result, by the
 * message shown and by whether signing still works afterwards.
 */
#include "einvoice/certificate_session.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "lib/text/password_scramble.h"
#include "platform/values/text.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

#include <QFile>

namespace vardel::test {
namespace {

class CertificateSession : public testing::Test {
protected:
    CertificateSession() { company.write(); }
    // The session does not belong to the fixture, so without this the next test would find it
    // open.
    ~CertificateSession() override { xCrypClose(); }

    // The form in which `xCrypCreate` returns the certificate when it succeeds.
    static QString base64Of(const TestCertificate& certificate)
    {
        return openssl({"x509", "-in", certificate.file(), "-outform", "DER"}).toBase64();
    }

    /// `limit` is "-startdate" or "-enddate".
    QDateTime validity(const QString& limit) const
    {
        // The program prints a line such as "notAfter=2030-01-02 03:04:05Z". The part behind the
        // equals sign is trimmed first, so that the one blank left is the one that must become a
        // "T" for the ISO format.
        const QString line =
            openssl({"x509", "-in", company.file(), "-noout", limit, "-dateopt", "iso_8601"});
        return QDateTime::fromString(line.section(u'=', 1).trimmed().replace(u' ', u'T'), Qt::ISODate);
    }

    /// A clock three hours behind UTC.
    static Clock at(const QDateTime& moment)
    {
        // The instant stays the same and just the wall clock differs, so a comparison that ignored
        // the offset would be three hours out.
        return [moment] { return moment.toOffsetFromUtc(-3 * 3600); };
    }

    // Gives an empty result when no session is open, which the tests use to find out whether there
    // is one.
    static QByteArray sign(const Clock& clock = systemClock)
    {
        return xCryptoSign(1, "<CFE>1</CFE>", "CFE", 1, clock);
    }

    // Declared first, so that it exists before the certificate is written and goes after
    // everything else.
    Sandbox sandbox;
    RecordedMessages shown;
    TestCertificate company;
};

TEST_F(CertificateSession, LoadsTheCertificateAndItsTaxNumber)
{
    xCryptoUtils loaded;
    EXPECT_EQ(loaded.FindCertificate("EMPRESA.PEM", company.password), "RUC211234560018");
    EXPECT_EQ(loaded._base, "empresa");
    EXPECT_EQ(loaded.privkfile, "empresa.pfx");
    EXPECT_EQ(loaded._notafter, validity("-enddate"));
    EXPECT_EQ(loaded.publickey, openssl({"x509", "-in", company.file(), "-noout", "-pubkey"}));

    // A subject without a serial number is no error: the prefix "RUC" comes back with nothing
    // behind it.
    TestCertificate{.base = "persona", .subject = "/CN=Persona"}.write();
    EXPECT_EQ(loaded.FindCertificate("persona.pem", company.password), "RUC");
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(CertificateSession, IsReusedOnlyForItsOwnNameOrNone)
{
    // Its name begins with that of the other certificate, so comparing beginnings would confuse
    // the two.
    const TestCertificate longer{.base = "empresa2"};
    longer.write();
    ASSERT_EQ(xCrypCreate(" Empresa2.PEM ", " Secreto1 "), base64Of(longer));
    // The open session answers for its own name, in any case and with or without the extension,
    // and for an empty name. The wrong password therefore does no harm.
    for (const char* name : {"", "empresa2", "EMPRESA2.pem"})
        EXPECT_EQ(xCrypCreate(name, "not looked at"), base64Of(longer));

    EXPECT_EQ(xCrypCreate("empresa.pem", company.password), base64Of(company));
    // The new session must also be the one that signs, not merely the one whose certificate was
    // returned.
    EXPECT_TRUE(signatureVerifies(sign(), company.file()));
}

TEST_F(CertificateSession, EndsWhenClosed)
{
    for (const auto end : {xCrypClose, xBye}) {
        ASSERT_NE(xCrypCreate(company.file(), company.password), "");
        EXPECT_EQ(end(), 0);
        EXPECT_EQ(sign(), "");
    }
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(CertificateSession, OpensOldCiphersAndEverySpellingOfAScrambledPassPhrase)
{
    // Scrambled, it holds a character on which Windows Latin-1 and ISO 8859-1 differ, and one they share.
    const QString passPhrase = "aŠé1";
    const QByteArray bytes = toWindowsLatin1(passPhrase);
    // The program's default ciphers, its older set, and a mixture with different ciphers for key
    // and certificate.
    const QStringList ciphers[] = {
        {}, {"-legacy"}, {"-legacy", "-keypbe", "PBE-SHA1-RC2-128", "-certpbe", "PBE-SHA1-3DES"}};
    // Scrambling twice gives the text back, so the scrambled form passed below stands for the
    // plain phrase.
    ASSERT_EQ(xencripta(xencripta(passPhrase)), passPhrase);
    // The phrase as UTF-8, then its Windows bytes taken for ISO 8859-1 and put into UTF-8, then
    // those bytes as they are. In Windows Latin-1 "Š" is 8A, which ISO 8859-1 takes for a control
    // character, so the three differ.
    for (const QByteArray& spelling : {passPhrase.toUtf8(), QString::fromLatin1(bytes).toUtf8(), bytes}) {
        for (const QStringList& options : ciphers) {
            company.writeKeyFile(spelling, options);
            EXPECT_NE(xCryptoUtils{}.FindCertificate(company.file(), xencripta(passPhrase)), "")
                << spelling.toHex().toStdString() << options.join(u' ').toStdString();
        }
    }
}

TEST_F(CertificateSession, WithoutAPasswordThePassPhraseIsTheBaseNameWithItsPath)
{
    // The phrase is in lower case and has no extension, although the file is opened with capitals.
    company.writeKeyFile(R"(c:\certs\empresa)");
    writeFile(R"(C:\Certs\Empresa.pem)", readFile("empresa.pem"));
    writeFile(R"(C:\Certs\Empresa.pfx)", readFile("empresa.pfx"));
    EXPECT_EQ(xCrypCreate(R"(C:\Certs\Empresa.pem)", ""), base64Of(company));
}

TEST_F(CertificateSession, EachRefusalSaysWhyAndLeavesNoSession)
{
    const QByteArray certificate = readFile("empresa.pem");
    const QByteArray key = readFile("empresa.pfx");
    TestCertificate{.base = "otra"}.write();
    // Each file spoils one thing: a certificate cut short, one without a key file, a key file cut
    // in half, and a key file that opens with the right password but belongs to another
    // certificate.
    writeFile("roto.pem", certificate.left(300));
    writeFile("solo.pem", certificate);
    writeFile("empresa.cer", QByteArray::fromBase64(base64Of(company).toLatin1()));
    writeFile("cortada.pem", certificate);
    writeFile("cortada.pfx", key.left(key.size() / 2));
    writeFile("mezcla.pem", certificate);
    QFile::copy("otra.pfx", "mezcla.pfx");

    const struct {
        QString file, password, message;
    } cases[] = {
        {"Falta.pem", company.password, "No pudo leerse el Archivo de Certificado 'falta.pem'"},
        {"roto.pem", company.password, "No pudo leerse el Archivo de Certificado 'roto.pem'"},
        {"solo.pem", company.password, "No se encuentra Archivo de Clave Privada 'solo.pfx'"},
        {"empresa.pem", "Secreto2", "No es válida la contraseña"},
        {"empresa.cer", company.password, "No es válida la contraseña"},
        {"cortada.pem", company.password, "No es válida la contraseña"},
        {"mezcla.pem", company.password,
         "El Archivo de Clave Privada 'mezcla.pfx' no corresponde al Certificado"},
    };
    for (const auto& [file, password, message] : cases) {
        // A session is open before each case, so an empty signature proves that the refusal ended
        // it instead of leaving the old one in use.
        ASSERT_NE(xCrypCreate("otra.pem", company.password), "");
        shown.boxes.clear();
        EXPECT_EQ(xCrypCreate(file, password), "");
        EXPECT_EQ(sign(), "");
        // Read after signing too, so the attempt to sign without a session must not add a message.
        EXPECT_EQ(shown.boxTexts(), QStringList{message});
    }
}

TEST_F(CertificateSession, ValidityIsTestedInUtcAtOpeningAndBeforeSigning)
{
    const QDateTime start = validity("-startdate");
    const QDateTime end = validity("-enddate");
    const QString expired = "Este Certificado caducó en " + end.toString("yyyy-MM-ddTHH:mm:ss") + "Z";

    // Both limits belong to the validity: one second outside is refused, the very second is
    // accepted.
    EXPECT_EQ(xCrypCreate(company.file(), company.password, at(start.addSecs(-1))), "");
    EXPECT_EQ(xCrypCreate(company.file(), company.password, at(end.addSecs(1))), "");
    EXPECT_NE(xCrypCreate(company.file(), company.password, at(start)), "");
    EXPECT_NE(sign(at(end)), "");
    EXPECT_EQ(sign(at(end.addSecs(1))), "");
    // The clock is within the validity again, yet the refusal just before has ended the session.
    // Hence three messages for four refusals.
    EXPECT_EQ(sign(at(end)), "");

    EXPECT_EQ(shown.boxTexts(), (QStringList{"Este Certificado recién será válido a partir de " +
                                                 start.toString("yyyy-MM-ddTHH:mm:ss") + "Z",
                                             expired, expired}));
}

} // namespace
} // namespace vardel::test
