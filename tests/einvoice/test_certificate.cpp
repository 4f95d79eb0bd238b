/*
 * Makes a self-signed certificate and its key file with the openssl program and opens a signing
 * session from them. TestSession writes the files before it opens the session, and its destructor
 * closes it. A failing program or an empty session result throws.
 */
#include "einvoice/test_certificate.h"

#include "einvoice/certificate_session.h"
#include "lib/text/password_scramble.h"
#include "support/tools.h"

#include <stdexcept>

namespace vardel::test {

QByteArray openssl(const QStringList& arguments, const QByteArray& input)
{
    const ToolResult result = runTool("openssl", arguments, input);
    if (result.status != 0)
        throw std::runtime_error(("openssl failed: " + result.errors).toStdString());
    return result.output;
}

void TestCertificate::write() const
{
    openssl({"req", "-x509", "-newkey", QString{"rsa:%1"}.arg(keyBits), "-noenc", "-keyout", base + ".key",
             "-out", file(), "-days", "30", "-set_serial", QString::number(serialNumber), "-utf8", "-subj",
             subject});
    // The pass phrase is the scrambled password, while xCrypCreate is given the plain one. This
    // step reads the certificate and key written just above, so it has to come second.
    writeKeyFile(xencripta(password).toUtf8());
}

void TestCertificate::writeKeyFile(const QByteArray& passPhrase, const QStringList& options) const
{
    openssl(QStringList{"pkcs12", "-export", "-in", file(), "-inkey", base + ".key", "-out", base + ".pfx",
                        "-passout", "stdin"} +
                options,
            passPhrase + '\n');
}

TestSession::TestSession(TestCertificate wanted) : certificate(std::move(wanted))
{
    certificate.write();
    certificateBase64 = xCrypCreate(certificate.file(), certificate.password);
    if (certificateBase64.isEmpty())
        throw std::runtime_error("The test certificate opens no session");
}

TestSession::~TestSession()
{
    xCrypClose();
}

} // namespace vardel::test
