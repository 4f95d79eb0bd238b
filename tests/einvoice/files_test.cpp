/*
 * Checks two functions that write files: xAdenda, which wraps the first invoice of an envelope and
 * two texts into an interchange file, and xQRBitMap, which draws a text as a QR image. Each test
 * works in its own sandbox. Outside tools, xmllint and zbarimg, read the results, so that the
 * files are judged by more than the program's own code.
 */
#include "einvoice/adenda.h"
#include "einvoice/qr_image.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "platform/host/paths.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

TEST(Adenda, CarriesTheCoverTheFirstInvoiceByteForByteAndTheEscapedTexts)
{
    const Sandbox sandbox;
    const TestSession session;
    const QByteArray invoice = xCryptoSign(1, "<CFE><DocRecep> 2190 </DocRecep></CFE>", "CFE");
    writeFile("S1.xml",
              "<EnvioCFE><RutReceptor>1</RutReceptor><RUCEmisor> 2112 </RUCEmisor><Idemisor>7 </Idemisor>"
              "<CantCFE>2</CantCFE><Fecha> hoy</Fecha><X509Certificate>QUJD</X509Certificate>" +
                  invoice + "<CFE a=\"2\"></CFE></EnvioCFE>");

    // The recipient comes from the invoice's DocRecep (2190), not from the envelope (1), and the
    // count becomes 1 as only the first CFE is carried. Numbers are trimmed but the date keeps its
    // blank. The control character \x01 is dropped, as XML does not allow it.
    xAdenda("S1.xml", "Peña & <hijos>", "</Notas>\x01");

    EXPECT_EQ(readFile("S1AD.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<EnvioCFE_entreEmpresas version="1.0" xmlns="http://cfe.dgi.gub.uy">
<Caratula version="1.0">
<RutReceptor>2190</RutReceptor>
<RUCEmisor>2112</RUCEmisor>
<Idemisor>7</Idemisor>
<CantCFE>1</CantCFE>
<Fecha> hoy</Fecha>
<X509Certificate>QUJD</X509Certificate>
</Caratula>
<CFE_Adenda>
)" + invoice + R"(
<Adenda>
<Observaciones>Peña &amp; &lt;hijos&gt;</Observaciones>
<Notas>&lt;/Notas&gt;</Notas>
</Adenda>
</CFE_Adenda>
</EnvioCFE_entreEmpresas>)");
    EXPECT_EQ(runTool("xmllint", {"--noout", "S1AD.xml"}).status, 0);
}

TEST(Adenda, IsNamedAfterTheEnvelopeAndLeavesTheAcceptedFolder)
{
    const Sandbox sandbox;
    // The name is cut at its first dot, while dots in folders do not count. The accepted folder
    // and what lies below it are left out, in capitals or not.
    const std::pair<QString, QString> cases[] = {
        {R"(C:\CFE\Aceptads\2015\S1.xml)", R"(C:\CFE\S1AD.xml)"},
        {R"(C:\CFE.2015\S2.firmado.xml)", R"(C:\CFE.2015\S2AD.xml)"},
        {R"(.\S3)", "S3AD.xml"},
        {sandbox.path("v1.2/aceptads/S4.xml"), "v1.2/S4AD.xml"},
    };
    for (const auto& [envelope, interchange] : cases) {
        // Without the envelope no file is written.
        xAdenda(envelope, "", "");
        EXPECT_FALSE(fileExists(interchange));
        writeFile(envelope, "no invoice");
        xAdenda(envelope, "", "");
        // An envelope without an invoice still gives a file, with an empty line in the invoice's
        // place.
        EXPECT_TRUE(readFile(interchange).contains("<CFE_Adenda>\n\n<Adenda>"));
    }
}

TEST(QrImage, IsABitmapThatAReaderDecodes)
{
    const Sandbox sandbox;
    const QByteArray text =
        "https://dgi.test/consultaQR/cfe?211234560018,111,A,1,122.00,15/03/2024,q1w+e/2r=";
    // The name differs only in case from the one used below, and both must mean the same file.
    writeFile(R"(C:\qr.png)", "old");

    EXPECT_EQ(xQRBitMap(text, R"(C:\QR.png)"), 1);
    // Copied because the content is a bitmap in spite of its .png name.
    writeFile("copy.bmp", readFile(R"(C:\qr.png)"));
    EXPECT_TRUE(readFile("copy.bmp").startsWith("BM"));
    EXPECT_EQ(runTool("zbarimg", {"--quiet", "--raw", "--nodbus", "copy.bmp"}).output, text + '\n');

    // The smallest symbol has 21 modules, and 4 of margin on each side.
    EXPECT_EQ(xQRBitMap("1", "small.bmp"), 1);
    // 21 + 2 * 4 = 29 modules of 3 pixels each, so 87 by 87.
    EXPECT_EQ(QImage{"small.bmp"}.size(), QSize(29, 29) * 3);
}

TEST(QrImage, AnOldFileIsNoSuccess)
{
    const Sandbox sandbox;
    writeFile("qr.bmp", "old");
    EXPECT_EQ(xQRBitMap("", "qr.bmp"), 0);
    // 4000 characters are more than any QR symbol holds.
    EXPECT_EQ(xQRBitMap(QString(4000, u'x'), "qr.bmp"), 0);
    // Both failures leave the old file untouched, so its presence says nothing about success; the
    // return value does.
    EXPECT_EQ(readFile("qr.bmp"), "old");
    EXPECT_EQ(xQRBitMap("1", "missing/qr.bmp"), 0);
}

} // namespace
} // namespace vardel::test
