#pragma once

#include <QStringList>

namespace vardel::test {

/// Runs the `openssl` program and gives its output. Throws when it fails.
QByteArray openssl(const QStringList& arguments, const QByteArray& input = {});

/// A company's self-signed certificate, valid for 30 days from now, made by the `openssl` program.
struct TestCertificate {
    /// The files are this name with ".pem", ".pfx" and, for the unencrypted key, ".key".
    QString base = "empresa";
    QString password = "Secreto1";
    QString subject = "/C=UY/O=Compañía A&B/CN=Empresa/serialNumber=RUC211234560018";
    int keyBits = 2048;

    /// Short, because xmllint refuses integers as long as real serial numbers.
    static constexpr int serialNumber = 4660;

    QString file() const { return base + ".pem"; }
    /// Writes the three files.
    void write() const;
    /// Writes the ".pfx" file anew, under a pass phrase of exactly those bytes.
    void writeKeyFile(const QByteArray& passPhrase, const QStringList& options = {}) const;
};

/// Writes a certificate into the working directory and keeps its session open for as long as it lives.
class TestSession {
public:
    explicit TestSession(TestCertificate wanted = {});
    ~TestSession();
    Q_DISABLE_COPY_MOVE(TestSession)

    const TestCertificate certificate;
    /// What opening the session gave.
    QString certificateBase64;
};

} // namespace vardel::test
