/*
 * Tests the signing of the `CFE` elements of a text in its two modes. Mode 1 cleans the text to
 * plain ASCII and signs each element where it stands, while mode 2 keeps the content as it is and
 * takes a single element. Expected texts are built with openssl or compared after the signatures
 * have been taken out, and the signatures themselves are checked by xmlsec1. A text that cannot be
 * signed gives an empty result and not an exception.
 */
#include "einvoice/certificate_session.h"
#include "einvoice/signature_checks.h"
#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "lib/text/xml_scanning.h"
#include "platform/values/text.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/tools.h"

namespace vardel::test {
namespace {

// Begins with a blank because it is put straight behind another attribute.
const QByteArray schemaNamespaces =
    R"( xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";
const QByteArray startTag = R"(<CFE xmlns="http://cfe.dgi.gub.uy")" + schemaNamespaces + ">";
// `chopped` takes off the closing bracket, so that the version can follow the namespaces.
const QByteArray startTagWithVersion = startTag.chopped(1) + R"( version="1.0">)";

// Leaves what the signer made of the text itself, so that a test can state it without the bytes of
// a signature.
QByteArray withoutSignatures(QByteArray text)
{
    for (const QByteArray& signature : signedElements(text, "Signature"))
        text.replace(signature, "");
    return text;
}

class Signing : public testing::Test {
protected:
    // The count matters, because the loop would pass on a text in which no element was found. Each
    // element is verified as a document of its own, so it must carry all the namespaces it needs.
    void expectSigned(const QByteArray& text, qsizetype count)
    {
        const QByteArrayList elements = signedElements(text);
        EXPECT_EQ(elements.size(), count) << text.toStdString();
        for (const QByteArray& element : elements)
            EXPECT_TRUE(signatureVerifies(element, session.certificate.file()));
    }

    // Comes before the session, whose certificate and key are files in it.
    Sandbox sandbox;
    RecordedMessages shown;
    TestSession session;
};

TEST_F(Signing, CanonicalTextGetsExactlyTheFixedLayout)
{
    const QByteArray content = "\n<Nro>7</Nro>\n";
    // The digest covers the element with the start tag that it gets in the result, not the one
    // passed in, and without the signature, which the enveloped transform takes out.
    const QByteArray digest =
        openssl({"dgst", "-sha1", "-binary"}, startTagWithVersion + content + "</CFE>").toBase64();
    // Written exactly as canonicalization yields it, since these bytes are what is signed: the two
    // schema namespaces inherited from the `CFE` are repeated, and empty elements have a start and
    // an end tag.
    const QByteArray signedInfo =
        R"(<SignedInfo xmlns="http://www.w3.org/2000/09/xmldsig#")" + schemaNamespaces +
        R"(><CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315">)"
        R"(</CanonicalizationMethod><SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1">)"
        R"(</SignatureMethod><Reference URI=""><Transforms>)"
        R"(<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"></Transform>)"
        R"(</Transforms><DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"></DigestMethod>)"
        "<DigestValue>" +
        digest + "</DigestValue></Reference></SignedInfo>";
    // A signature of this kind holds nothing random, so the one made by openssl must agree byte
    // for byte.
    const QByteArray signature =
        R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#">)" + signedInfo + "<SignatureValue>" +
        openssl({"dgst", "-sha1", "-sign", "empresa.key"}, signedInfo).toBase64() +
        "</SignatureValue><KeyInfo><X509Data><X509IssuerSerial><X509IssuerName>"
        "serialNumber=RUC211234560018,CN=Empresa,O=Compañía A&amp;B,C=UY</X509IssuerName>"
        "<X509SerialNumber>4660</X509SerialNumber></X509IssuerSerial><X509Certificate>" +
        openssl({"x509", "-in", "empresa.pem", "-outform", "DER"}).toBase64() +
        "</X509Certificate></X509Data></KeyInfo></Signature>";

    // Both attributes give way to the fixed start tag, which says 1.0 whatever version came in.
    // The bracket inside `note` must not end the tag early.
    const QByteArray result =
        xCryptoSign(1, R"(<CFE version="2.0" note="a>b">)" + content + "</CFE>", "CFE", 0);

    EXPECT_EQ(result, startTagWithVersion + content + signature + "</CFE>");
    EXPECT_EQ(xGetDigest(result), digest);
    expectSigned(result, 1);
    // One changed digit has to spoil the digest, which shows that the check can fail at all.
    EXPECT_FALSE(signatureVerifies(QByteArray{result}.replace(">7<", ">8<"), session.certificate.file()));
}

TEST_F(Signing, EveryElementIsSignedInItsPlaceWhateverItsStartTag)
{
    // `CFEs` merely begins like the tag and the `CFE` in the comment is no element, so both stay
    // as they are. The version appears where there was one, the `id` is dropped, and the element
    // without content gets an end tag to hold its signature.
    const QByteArray result = xCryptoSign(1,
                                          "<Envio><CFEs>5</CFEs>\n"
                                          "<CFE>1</CFE>\n \t"
                                          "<CFE version=\"1.0\">2</CFE><!-- <CFE>no</CFE> -->"
                                          "<CFE\nid=\"x\">3</CFE >kept<a>"
                                          "<CFE/></a>\n<a>"
                                          "<CFE>5</CFE></a>\n</Envio>",
                                          "CFE");

    // White space alone between two elements is dropped.
    EXPECT_EQ(withoutSignatures(result), "<Envio><CFEs>5</CFEs>\n" + startTag + "1</CFE>" +
                                             startTagWithVersion + "2</CFE><!-- <CFE>no</CFE> -->" +
                                             startTag + "3</CFE>kept<a>" + startTag + "</CFE></a>\n<a>" +
                                             startTag + "5</CFE></a>\n</Envio>");
    expectSigned(result, 5);
}

TEST_F(Signing, CleaningLeavesPlainAscii)
{
    // Accented letters of the table lose their accent, and characters without a counterpart go,
    // such as "Ç" or the euro sign. References are decoded once and cleaned like the rest: 241
    // becomes "n", 65 becomes "A", but an escaped ampersand followed by "lt;" stays as it was. A
    // bare ampersand is dropped, so "&nbsp;" leaves "nbsp;".
    const std::pair<QString, QByteArray> cases[] = {
        {"ÑñàáÀÁèéêÈÉìíÌÍòóÒÓùúüÙÚ", "NnaaAAeeeEEiiIIooOOuuuUU"},
        {"a\t\r'^`´ÇâºÜ€b\n\"c\"", "ab\n\"c\""},
        {"A &amp; B &lt;1&gt; &#38;&#x3C;&#62; &amp;lt;", "A &amp; B &lt;1&gt; &amp;&lt;&gt; &amp;lt;"},
        {"&quot;Pe&#241;a&apos;s&quot; &#xF3;&#65;&#13;&#8364;", "\"Penas\" oA"},
        {"A & B &nbsp; &#; &#12 &&amp; &", "A  B nbsp; #; #12 &amp; "},
        {"<a b=\"&quot;\">&quot;</a>", "<a b=\"&quot;\">\"</a>"},
    };
    for (const auto& [text, clean] : cases) {
        // Without the element there is nothing to sign.
        EXPECT_EQ(xCryptoSign(1, toWindowsLatin1("<Otro>" + text + "</Otro>"), "CFE"),
                  "<Otro>" + clean + "</Otro>");
        // The same text came as Windows Latin-1 above and comes as UTF-8 here, and both must be
        // cleaned alike.
        const QByteArray result = xCryptoSign(1, "<CFE>" + text.toUtf8() + "</CFE>", "CFE");
        EXPECT_EQ(withoutSignatures(result), startTag + clean + "</CFE>");
        expectSigned(result, 1);
    }
}

TEST_F(Signing, QuotesAndBlanksOfMarkupStayMarkup)
{
    // Apostrophes around an attribute value become quotation marks, and a quotation mark inside it
    // is escaped. Apostrophes in text, comments, CDATA and instructions are dropped, even where
    // they look like those of an attribute. Between attributes a run of white space shrinks to one
    // line feed if it holds one, otherwise to one blank.
    const std::pair<QByteArray, QByteArray> cases[] = {
        // What Python's ElementTree writes.
        {"<?xml version='1.0' encoding='UTF-8'?>\n<Envio><Caratula version='1.0'>1</Caratula>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Envio><Caratula version=\"1.0\">1</Caratula>"},
        {"<Envio><a b='say \"no\"' c=\"it's\">it's</a>",
         "<Envio><a b=\"say &quot;no&quot;\" c=\"its\">its</a>"},
        {"<Envio><a b='&quot;x>y&apos;' c=\"'\"/>", "<Envio><a b=\"&quot;x>y\" c=\"\"/>"},
        {"<Envio\tb='1'\r\n\t\tc='2'\t\t d=\"3\"\r>", "<Envio b=\"1\"\nc=\"2\" d=\"3\" >"},
        {"<Envio><!-- it's <a b='1'> --><![CDATA[ it's <a b='1'> ]]><?p it's <a b='1'>?>",
         "<Envio><!-- its <a b=1> --><![CDATA[ its <a b=1> ]]><?p its <a b=1>?>"},
    };
    // Each head leaves `Envio` open, and the text added below closes it.
    for (const auto& [head, cleanHead] : cases) {
        const QByteArray result =
            xCryptoSign(1, head + "<CFE version='2.0'><a b='1'>x</a></CFE></Envio>", "CFE");
        EXPECT_EQ(withoutSignatures(result),
                  cleanHead + startTagWithVersion + "<a b=\"1\">x</a></CFE></Envio>");
        // Parses the whole result, since the check of the signatures sees just the elements that
        // were signed.
        EXPECT_EQ(test::runTool("xmllint", {"--noout", "-"}, result).status, 0) << result.toStdString();
        expectSigned(result, 1);
    }
}

TEST_F(Signing, TextThatIsNotCanonicalIsKeptAndStillVerifies)
{
    // Most of these differ from their canonical form: an empty tag would become a pair, and a bare
    // ">" a reference. The bytes stay while the digest is that of the canonical form, or the
    // signature would not verify. The end tag inside CDATA must not end the element, and the last
    // text shows that this mode does not clean.
    for (const QByteArray content :
         {"<a/>", "<a z=\"1\"  b='2'></a >", "1 > 0", "&quot;&#65;", "a\r\nb", "<!-- c -->",
          "<![CDATA[</CFE>]]>", "<?p  i?>", "<a xmlns=\"http://cfe.dgi.gub.uy\"></a>", "<a b=\"1\n2\"></a>",
          "<a\n></a>", "Peña's ^"}) {
        const QByteArray result = xCryptoSign(2, "<CFE>" + content + "</CFE>\n", "CFE");
        EXPECT_EQ(withoutSignatures(result), startTag + content + "</CFE>\n");
        EXPECT_TRUE(signatureVerifies(result, session.certificate.file()));
    }
    // Latin-1 bytes would make a document that no verifier can read.
    EXPECT_EQ(xCryptoSign(2, "<CFE>\xF1</CFE>", "CFE"), xCryptoSign(2, "<CFE>ñ</CFE>", "CFE"));
}

TEST_F(Signing, MalformedElementsGiveNothing)
{
    // In the fifth text the first element is complete, but the fault in the second refuses both.
    // The others include a prefix without a declaration, a control character and a CDATA end in
    // plain text.
    for (const QByteArray text :
         {"<CFE><a></CFE>", "<CFE><a></b></CFE>", "<CFE>1", "<CFE a=\"1>1</CFE>", "<CFE>1</CFE><CFE>2",
          "1</CFE>", "<CFE>a < b</CFE>", "<CFE><p:a></p:a></CFE>", "<CFE>\x01</CFE>", "<CFE>]]></CFE>"}) {
        for (const int mode : {1, 2})
            EXPECT_EQ(xCryptoSign(mode, text, "CFE"), "") << mode << text.toStdString();
    }
    // Refused in mode 2, where a bare ampersand is not cleaned away and a text without the element
    // does not come back as it does in mode 1.
    for (const QByteArray text : {"", "<CFE>A & B</CFE>", "<CFE>1</CFE><CFE>2</CFE>", "<Otro>1</Otro>"})
        EXPECT_EQ(xCryptoSign(2, text, "CFE"), "") << text.toStdString();
    EXPECT_TRUE(shown.boxes.empty());
}

TEST_F(Signing, DocumentsThatAreNotWellFormedGiveNothing)
{
    // Gives the two bytes of each code unit in the order asked for, without a byte order mark,
    // which the cases put in front where they want one.
    const auto utf16 = [](const QString& text, bool bigEndian) {
        QByteArray bytes;
        for (const QChar character : text) {
            const char high = static_cast<char>(character.unicode() >> 8);
            const char low = static_cast<char>(character.unicode() & 0xFF);
            bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
        }
        return bytes;
    };
    const QString declaration = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>";
    const QString envelope = "<Envio><CFE>1</CFE></Envio>";
    // In most cases the `CFE` itself is sound and the fault lies around it, because the document
    // as a whole must be well formed. The last text is in UTF-8 but declares UTF-16.
    const QByteArray cases[] = {
        "<?xml version=\"1.0\"?><Envio><Caratula>1</Caratula><CFE>1</CFE>",
        "<Envio><Caratula><A>1",
        "<Envio><Otro><CFE>1</CFE></Envio>",
        "<Envio><CFE>1</CFE></Env",
        "<Envio><CFE>1</CFE></Otro>",
        "<CFE>1</CFE><CFE>2</CFE>",
        "<Envio>1</Envio><Otro/>",
        "<Envio a='1' a='2'><CFE>1</CFE></Envio>",
        "<p:Envio><CFE>1</CFE></p:Envio>",
        "<!DOCTYPE Envio><Envio><CFE>1</CFE></Envio>",
        "<Envio><CFE>1</CFE>\x01</Envio>",
        "just text",
        "\xFF\xFE" + utf16(declaration + envelope, false),
        "\xFF\xFE" + utf16(envelope, false),
        utf16(envelope, true),
        (declaration + envelope).toUtf8(),
    };
    for (const QByteArray& text : cases)
        EXPECT_EQ(xCryptoSign(1, text, "CFE"), "") << text.toStdString();
    // The same envelope in UTF-8 is signed, so the refusals above are due to the faults and
    // encodings and not to the envelope.
    expectSigned(xCryptoSign(1, envelope.toUtf8(), "CFE"), 1);
}

TEST_F(Signing, AnElementSignedAgainIsSignedAsIfItHeldNoSignature)
{
    // Has a prefix, so a search for the plain tag name would miss it.
    const QByteArray other = R"(<ds:Signature xmlns:ds="http://www.w3.org/2000/09/xmldsig#">)"
                             "<ds:SignedInfo>x</ds:SignedInfo>\n</ds:Signature>";
    // The `Signature` inside `b` is data: it is neither a direct child nor in the signature
    // namespace.
    const QByteArray unsigned_ = "<CFE version=\"1.0\">\n<a>1</a>\n<b><Signature>2</Signature></b>\n</CFE>";
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Mode 1 gets two elements in an envelope, mode 2 one element that is the whole document.
        const QByteArray document = mode == 1 ? "<Envio>" + unsigned_ + unsigned_ + "</Envio>" : unsigned_;
        const QByteArray once = xCryptoSign(mode, document, "CFE");
        ASSERT_FALSE(once.isEmpty());
        // The old signature is taken out before the digest is made, so signing again gives the
        // same bytes and not a second signature.
        EXPECT_EQ(xCryptoSign(mode, once, "CFE"), once);
        EXPECT_TRUE(once.contains("<b><Signature>2</Signature></b>")); // not the element's own
        expectSigned(once, mode == 1 ? 2 : 1);

        // Another's signature, wherever it stands among the children, and the white space after it.
        for (const QByteArray& at : {QByteArray{"</CFE>"}, QByteArray{"<a>"}}) {
            // `replace` changes each occurrence, so in mode 1 both elements get a foreign
            // signature, once behind their other children and once before them. The white space
            // added behind it must go as well, or the digest would differ.
            const QByteArray held = QByteArray{document}.replace(at, other + "\n \n" + at);
            EXPECT_EQ(xCryptoSign(mode, held, "CFE"), once) << held.toStdString();
        }
    }
}

TEST_F(Signing, AnElementThatTheParserReadsOnlyInPartIsNotSigned)
{
    const QByteArray half(6'000'000, 'x');
    // The reference joins the halves to a single text of 12,000,001 characters. Signing what the
    // parser made of part of it would give a signature for another content. The size is compared
    // so that a failure does not print the text.
    EXPECT_EQ(xCryptoSign(2, "<CFE>" + half + "&amp;" + half + "<a></a></CFE>", "CFE").size(), 0);
}

TEST_F(Signing, HashIsThatOfTheInvoiceAskedFor)
{
    const auto invoice = [](const QByteArray& type, const QByteArray& number) {
        return "<CFE><TipoCFE>" + type + "</TipoCFE>\n<Serie>A</Serie>\n<Nro>" + number + "</Nro>\n</CFE>";
    };
    // Number 12 stands before number 1, so a search that compared just the beginning would return
    // the wrong invoice. The type of the third has blanks in front.
    const QByteArray text = xCryptoSign(
        1, "<Envio>" + invoice("111", "12") + invoice("111", "1") + invoice("  2", "1") + "</Envio>", "CFE");
    const QByteArrayList invoices = signedElements(text);
    ASSERT_EQ(invoices.size(), 3);
    // With equal digests the checks below could not tell which invoice was found.
    ASSERT_NE(xGetDigest(invoices[0]), xGetDigest(invoices[1]));

    // Blanks around the series are ignored.
    EXPECT_EQ(xGetHash(text, 111, " A ", 1), xGetDigest(invoices[1]));
    // The number is rounded to a whole one first, so 11.5 finds invoice 12.
    EXPECT_EQ(xGetHash(text, 111, "A", 11.5_dec), xGetDigest(invoices[0]));
    EXPECT_EQ(xGetHash(text, 2, "A", 1), xGetDigest(invoices[2]));
    EXPECT_EQ(xGetHash(text, 111, "B", 1), "");
    // The invoice is there but was never signed, so it has no digest to give.
    EXPECT_EQ(xGetHash(invoice("111", "1"), 111, "A", 1), "");
}

} // namespace
} // namespace vardel::test
