/*
 * Follows two invoices from filled records to the parsed acknowledgement, using the real signing,
 * QR, transport and reading code with a LocalService in place of the authority. The records become
 * XML, xCryptoSign signs each CFE, and that same byte array feeds the digest lookup, the request
 * and the final comparison. External tools read the QR symbol, so the result does not rest on the
 * project's own reader.
 */
#include "einvoice/local_service.h"
#include "einvoice/qr_image.h"
#include "einvoice/records/filled_records.h"
#include "einvoice/services/tax_authority.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "einvoice/xml/document.h"
#include "lib/text/xml_scanning.h"
#include "support/printers.h"
#include "support/tools.h"

namespace vardel::records {
namespace {

TEST(ElectronicInvoice, GoesTheWholeWayFromRecordsToTheAcknowledgement)
{
    test::Sandbox sandbox;
    test::LocalService service{sandbox};
    const test::TestSession session;

    dgi_EnvioCFE envelope;
    // The invoices are added by the loop below. The count of 2 in the header must match it, and
    // the later check for two signed elements holds only if this call adds none.
    test::fill(envelope, {"CFE"});
    envelope.caratula->cantcfe = 2;
    envelope.caratula->x509certificate = session.certificateBase64;
    for (const int number : {41, 42}) {
        dgi_CFEDefType& cfe = envelope.cfes.add();
        cfe.version = "1.0";
        test::fill(*cfe.efact, {"EncryptedData"});
        cfe.efact->encabezado->iddoc->nro = number;
        cfe.efact->encabezado->emisor->rznsoc = "Peña & Hijos";
    }
    const QByteArray signedEnvelope = xCryptoSign(1, envelope.toXml(), "CFE");
    const QByteArrayList invoices = test::signedElements(signedEnvelope);
    ASSERT_EQ(invoices.size(), 2);

    // The printed invoice carries its digest in a QR symbol.
    const QString digest = xGetHash(signedEnvelope, 111, "A", 42);
    ASSERT_EQ(QByteArray::fromBase64(digest.toLatin1()).size(), 20);
    EXPECT_EQ(digest, xGetDigest(invoices[1]));
    const QString link = "https://dgi.test/consultaQR/cfe?211234560018,111,A,42,1234.5,20240305," + digest;
    ASSERT_EQ(xQRBitMap(link, "qr.bmp"), 1);
    EXPECT_EQ(test::runTool("zbarimg", {"--quiet", "--raw", "--nodbus", "qr.bmp"}).output,
              link.toLatin1() + '\n');

    service.answerWith(test::LocalService::receptionAnswer(
        R"(<?xml version="1.0" encoding="UTF-8"?><ACKSobre xmlns="http://cfe.dgi.gub.uy" version="1.0">)"
        "<Caratula><NomArch>Envío 1</NomArch><IDReceptor>9000000001</IDReceptor><CantidadCFE>2</CantidadCFE>"
        "</Caratula><Detalle><Estado>AS</Estado><ParamConsulta><Token>QUJD</Token></ParamConsulta></Detalle>"
        "</ACKSobre>"));
    const QByteArray answer = xcall("sobre", signedEnvelope);

    // The service gets the very bytes that were signed.
    const auto request = service.lastRequest();
    EXPECT_EQ(request.url, "https://dgi.test/efactura/ws_efactura");
    // This is the signature over the SOAP body. The loop below checks the invoices' own signatures
    // separately, on the bytes cut from the envelope.
    EXPECT_TRUE(request.signatureVerifies);
    const auto payload = xml::Document::parse(gettoken(request.body, "dgi:Datain", 1));
    ASSERT_TRUE(payload);
    WS_eFacturaData received;
    received.FromNode(payload->documentElement());
    EXPECT_TRUE(received.xmldata.toUtf8() == signedEnvelope);
    for (const QByteArray& invoice : invoices) {
        EXPECT_TRUE(test::signatureVerifies(invoice, session.certificate.file()));
        // The tilde is dropped and the ampersand escaped before signing, since the signed bytes
        // already hold this form.
        EXPECT_TRUE(invoice.contains("<RznSoc>Pena &amp; Hijos</RznSoc>"));
    }

    // xcall gives the acknowledgement inside its xmlData element, so getValue strips that before
    // the file is written for FromXml. The receiver number 9000000001 does not fit in 32 bits and
    // must come through whole.
    test::writeFile("ack.xml", getValue(answer));
    dgiACKSobredefType acknowledgement;
    ASSERT_EQ(acknowledgement.FromXml("ack.xml"), XmlFile::Read);
    EXPECT_EQ(acknowledgement.caratula->nomarch, "Envío 1");
    EXPECT_EQ(acknowledgement.caratula->idreceptor, 9000000001);
    EXPECT_EQ(acknowledgement.detalle->estado, "AS");
    EXPECT_EQ(acknowledgement.detalle->paramconsulta->token, "QUJD");
}

} // namespace
} // namespace vardel::records
