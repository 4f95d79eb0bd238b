/*
 * Checks the conversions between bytes, Base64, hex and text, then the functions that turn a
 * PKCS#12 file into a certificate and read RSA keys from files. The conversion test needs no
 * files. The other two share a fixture that writes a company's key files first, and they compare
 * results with what the openssl tool makes of the same files. Bad input must give an empty result
 * or a negative code.
 */
#include "einvoice/conversions.h"
#include "einvoice/key_files.h"
#include "einvoice/test_certificate.h"
#include "platform/host/paths.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

TEST(Conversions, GoBothWaysAndGiveNothingForBadInput)
{
    // The length is given because the first byte is zero, which would end a plain C string at
    // once.
    const QByteArray bytes{"\x00\xFF\x1A\x80", 4};
    EXPECT_EQ(cnvB64StrFromBytes(bytes), "AP8agA==");
    EXPECT_EQ(cnvBytesFromB64Str("AP8a\r\n gA=="), bytes);
    EXPECT_EQ(cnvB64StrFromHexStr("00ff1A80"), "AP8agA==");
    EXPECT_EQ(cnvHexStrFromB64Str("AP8agA=="), "00FF1A80");
    // The literal is split because a hex escape takes every hex digit after it, so the "a" would
    // join \xF1. Byte F1 is ñ and byte 80 is €, as in Windows-1252.
    EXPECT_EQ(ConvertUTF8("Pe\xF1"
                          "a \x80"),
              "Peña €");
    EXPECT_EQ(ConvertLatin1("ñ€"), "\xF1\x80");

    // One bad digit or an odd count voids the whole result; no valid prefix such as AB is
    // returned.
    for (const char* hex : {"", "ABC", "AB G1 "})
        EXPECT_EQ(cnvBytesFromHexStr(hex), "");
    EXPECT_EQ(cnvBytesFromB64Str("AP8*gA=="), "");
    // Ł has no place in the single-byte code page; the other two are broken UTF-8, one with a lead
    // byte before a plain letter and one cut after its lead byte.
    for (const char* text : {"Łodz", "a\xF1o", "a\xC3"})
        EXPECT_EQ(ConvertLatin1(text), "");
}

// Members are built in the order declared, so the sandbox and the message recorder are in place
// before the constructor body writes the company's files.
class KeyFiles : public testing::Test {
protected:
    KeyFiles() { company.write(); }

    Sandbox sandbox;
    RecordedMessages shown;
    TestCertificate company;
};

TEST_F(KeyFiles, MakecertWritesTheCertificateInBothForms)
{
    company.writeKeyFile("Clave", {"-legacy"});
    // The copy gets its own name so that the output, nueva.pem and nueva.cer, cannot overwrite the
    // empresa.pem it is compared with.
    writeFile("Nueva.pfx", readFile("empresa.pfx"));

    EXPECT_EQ(xmakecert("falta", "Clave"), -1);
    // The password differs from the right one only in the case of its first letter. Codes below -1
    // have a text to look up, while -1 is the answer for a missing file.
    const int refused = xmakecert("nueva", "clave");
    EXPECT_LT(refused, -1);
    EXPECT_EQ(pkiErrorLookup(refused), "La contraseña no es correcta");
    EXPECT_EQ(pkiGetLastError(), pkiErrorLookup(refused));
    EXPECT_FALSE(fileExists("nueva.cer") || fileExists("nueva.pem") || fileExists("falta.cer"));

    EXPECT_EQ(xmakecert(" NUEVA.PFX ", "Clave"), 0);
    EXPECT_EQ(readFile("nueva.pem"), readFile("empresa.pem"));
    EXPECT_EQ(readFile("nueva.cer"), openssl({"x509", "-in", "empresa.pem", "-outform", "DER"}));

    // A folder with the output's name makes the write fail whatever rights the user running the
    // tests has.
    ASSERT_TRUE(QDir{}.remove("nueva.pem") && QDir{}.mkdir("nueva.pem"));
    EXPECT_EQ(pkiErrorLookup(xmakecert("nueva", "Clave")), "No se pudo escribir el archivo");
}

TEST_F(KeyFiles, KeysAreReadFromEachKindOfFile)
{
    const QString privateKey = openssl({"rsa", "-in", "empresa.key", "-traditional"});
    const QString publicKey = openssl({"rsa", "-in", "empresa.key", "-pubout"});
    openssl({"pkcs8", "-topk8", "-in", "empresa.key", "-out", "cifrada.der", "-outform", "DER", "-passout",
             "pass:Clave"});
    writeFile("publica.pem", publicKey.toLatin1());

    EXPECT_EQ(rsaReadPrivateKey("cifrada.der", "Clave"), privateKey);
    EXPECT_EQ(rsaReadPrivateKeyInfo("empresa.key"), privateKey);
    EXPECT_EQ(rsaReadPublicKey("publica.pem"), publicKey);
    EXPECT_EQ(rsaGetPublicKeyFromCert("empresa.pem"), publicKey);
    // openssl prints "Modulus=" and hex digits, so the last piece after "=" is the number; fromHex
    // skips the line end. The exponent AQAB is the bytes 01 00 01, or 65537.
    const QByteArray modulus = openssl({"rsa", "-in", "empresa.key", "-noout", "-modulus"}).split('=').last();
    EXPECT_EQ(GetRSAKeyValueFromCert("empresa.pem"), "<RSAKeyValue><Modulus>" +
                                                         QByteArray::fromHex(modulus).toBase64() +
                                                         "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>");

    EXPECT_EQ(rsaReadPrivateKey("cifrada.der", "otra"), "");
    EXPECT_EQ(rsaReadPrivateKeyInfo("cifrada.der"), "");
    EXPECT_EQ(rsaReadPrivateKeyInfo("publica.pem"), "");
    EXPECT_EQ(rsaReadPublicKey("falta.pem"), "");
    EXPECT_EQ(GetRSAKeyValueFromCert("empresa.key"), "");
    // The list holds exactly one text, so the failed reads before the last one must have shown no
    // box.
    EXPECT_EQ(shown.boxTexts(), QStringList{"Cannot read certificate file 'empresa.key'"});
}

} // namespace
} // namespace vardel::test
