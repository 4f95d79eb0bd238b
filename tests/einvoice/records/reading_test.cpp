/*
 * Tests how records take their values from XML, mostly from a file and once from a parsed node.
 * The fixture writes the bytes into a sandbox and reads them into a record, which keeps whatever
 * it held before. The tests therefore set a value first where they must tell "left alone" from
 * "read as empty or zero".
 */
#include "einvoice/records/classes.h"
#include "einvoice/xml/document.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel::records {
namespace {

class RecordReading : public testing::Test {
protected:
    // Written under one spelling of the path and read under another, so each call also needs file
    // names to be found whatever their case.
    static XmlFile read(xsdt& record, const QByteArray& bytes)
    {
        test::writeFile(R"(C:\CFE\Documento.xml)", bytes);
        return record.FromXml(R"(c:\cfe\documento.XML)");
    }

    test::Sandbox sandbox;
};

TEST_F(RecordReading, ElementsAreMatchedByTheirWholeLocalName)
{
    // The root may have any name, and a prefix is cut off even if it was never declared.
    // `dirrecep` differs in case and the other `DirRecep` lies one level too deep, so neither
    // counts. The name is joined from text, entity and CDATA, without the comment. Its literal is
    // split after the escape because the "a" would be read as one more hexadecimal digit.
    dgi_Receptor_Tck receiver;
    ASSERT_EQ(read(receiver, "<?xml version='1.0' encoding='ISO-8859-1'?><Otro xmlns:dgi='urn:x'>"
                             "<dgi:DocRecepExt>X1</dgi:DocRecepExt><undeclared:CP>11300</undeclared:CP>"
                             "<dirrecep>no</dirrecep><Extra><DirRecep>no</DirRecep></Extra><dgi:>7</dgi:>"
                             "<RznSocRecep>Pe\xF1"
                             "a &amp;<!-- no --><![CDATA[ <SA>]]></RznSocRecep></Otro>"),
              XmlFile::Read);
    EXPECT_EQ(receiver.toString(), "<Receptor_Tck>\n<DocRecepExt>X1</DocRecepExt>\n"
                                   "<RznSocRecep>Peña &amp; &lt;SA&gt;</RznSocRecep>\n<CP>11300</CP>\n"
                                   "</Receptor_Tck>\n");
}

TEST_F(RecordReading, ANumberIsWhatItsTextBeginsWithAndHasAPoint)
{
    sessionSettings() = decimalComma;
    // Blanks in front are skipped and reading stops at the first character that does not fit:
    // "3,75" gives 3 even though the session writes a comma. Text without a number gives 0, while
    // blank or empty text leaves the old value.
    const std::pair<QByteArray, Decimal> cases[] = {
        {"\n -12.50 kg", -12.5_dec},
        {"3,75", 3},
        {"abc", 0},
        {" ", 9},
        {"", 9},
        {"123456789012345678901234567890.5", 123456789012345678901234567890.5_dec},
    };
    for (const auto& [text, number] : cases) {
        SDT1 record;
        // Neither 0 nor a number of the table, so that an untouched value can be told apart.
        record.att1 = 9;
        read(record, "<a><Att1>" + text + "</Att1></a>");
        EXPECT_EQ(record.att1, number) << text.constData();
    }
    EXPECT_EQ(sessionSettings(), decimalComma);
}

TEST_F(RecordReading, AFileGivesItsLastValueAndANodeOnlyFillsWhatIsEmpty)
{
    // Read from the file, B and 2 replace A and 1, and the empty `Serie` at the end does not wipe
    // out the B. From the node, 101 stays because it was there, and A and 1 stay once they have
    // filled the empty members.
    const QByteArray twice = "<a><Serie>A</Serie><Nro>1</Nro><Serie>B</Serie><Nro>2</Nro><Serie/>"
                             "<TipoCFE>111</TipoCFE></a>";
    dgi_IdDoc_CompFisc fromFile;
    fromFile.tipocfe = 101;
    dgi_IdDoc_CompFisc fromNode = fromFile;

    read(fromFile, twice);
    fromNode.FromNode(xml::Document::parse(twice).value().documentElement());

    EXPECT_EQ(std::tie(fromFile.tipocfe, fromFile.serie, fromFile.nro),
              std::tuple(Decimal{111}, "B", Decimal{2}));
    EXPECT_EQ(std::tie(fromNode.tipocfe, fromNode.serie, fromNode.nro),
              std::tuple(Decimal{101}, "A", Decimal{1}));
}

TEST_F(RecordReading, TheVersionComesFromTheAttributeAlone)
{
    dgi_EnvioCFE envelope;
    read(envelope, "<EnvioCFE><version>9</version><CFE version='1.0'/>"
                   "<CFE version=''><Signature>QUJD</Signature></CFE></EnvioCFE>");
    EXPECT_EQ(envelope.toString(),
              "<EnvioCFE>\n<CFE version=\"1.0\"></CFE>\n<CFE version=\"\"></CFE>\n</EnvioCFE>\n");
    // The file did hold a `Signature`, but reading passes over it.
    EXPECT_EQ(envelope.cfes.Item(2)->signature, "");
}

TEST_F(RecordReading, EveryLineInsideAWrapperIsAnEntry)
{
    ReporteDefType report;
    // The two entries lie inside `Montos` under a name of their own, and the empty wrapper after
    // it gives no entry.
    read(report, "<Reporte><Rsmn_Rem_Exp><RsmnData><Montos>"
                 "<Mnts_Rem_Exp_Item><TotMntTotal>10</TotMntTotal></Mnts_Rem_Exp_Item>"
                 "<Mnts_Rem_Exp_Item><TotMntTotal>20</TotMntTotal></Mnts_Rem_Exp_Item>"
                 "</Montos><RngDocsUtil/></RsmnData></Rsmn_Rem_Exp></Reporte>");
    const auto& data = *report.rrem_exp->rsmndata;
    ASSERT_EQ(data.montos.count(), 2);
    EXPECT_EQ(data.montos.Item(2)->totmnttotal, 20);
    EXPECT_EQ(data.rngdocsutil.count(), 0);
}

QByteArray manyAttributes(int count)
{
    QByteArray attributes;
    // The names differ, since a repeated attribute would be an error in itself. Each value is a
    // ">", which must not be taken for the end of the tag.
    for (int number = 0; number < count; ++number)
        attributes += " a" + QByteArray::number(number) + "='>'";
    return attributes;
}

TEST_F(RecordReading, WhiteSpaceBetweenTagsIsLeftOutAndTextIsKept)
{
    SDT1 record;
    ASSERT_EQ(read(record, "<a>\n\t<Att2> x\n</Att2>\r\n<b/> \n</a>"), XmlFile::Read);
    EXPECT_EQ(record.att2, " x\n");
    // So is an element with as many attributes as a reader takes.
    ASSERT_EQ(read(record, "<a" + manyAttributes(256) + "><Att2>x</Att2></a>"), XmlFile::Read);
    EXPECT_EQ(record.att2, "x");
}

TEST_F(RecordReading, WhatCannotBeReadChangesNothing)
{
    // If the parser followed the reference to this file, "secret" would end up in the record.
    test::writeFile("secret.txt", "secret");
    const QByteArray secret = sandbox.path("secret.txt").toUtf8();
    // Were values set while parsing, this one would already be in the record when the fault is
    // met.
    const QByteArray start = "<a><Att2>changed</Att2>";
    // Some of these are well formed and still refused: 100,000 nested elements, a text of 33
    // million bytes, and an element with 257 attributes, one more than is taken. The quotation
    // marks in the comment, instruction and CDATA must not hide that element from the count. The
    // UTF-16 bytes need their length, 10, because they contain zeros.
    const QByteArray files[] = {
        "",
        "not XML",
        start,
        start + "</a><b/>",
        start + "<Att2>Pe\xF1"
                "a</Att2></a>",
        start + QByteArray{"<a>"}.repeated(100'000) + QByteArray{"</a>"}.repeated(100'001),
        start + "<b>" + QByteArray{"x&amp;"}.repeated(5'500'000) + "</b><Att1>1</Att1></a>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + secret + "'>]><a><Att2>&e;</Att2></a>",
        "<!DOCTYPE a SYSTEM 'file://" + secret + "'>" + start + "</a>",
        // The parser would take quadratic time for the attributes of one element.
        start + "<b" + manyAttributes(257) + "/></a>",
        start + "<!-- \" --><?p \"?><![CDATA[\"]]><b" + manyAttributes(257) + "/></a>",
        // Encodings in which the attributes could not be counted.
        QByteArray{"\xFF\xFE<\0a\0/\0>\0", 10},
        "<?xml version='1.0' encoding='IBM037'?>\x4C\x81\x61\x6E",
    };
    SDT1 record;
    // The same record serves for all files, so a single change would show at the end.
    record.att2 = "kept";
    for (const QByteArray& file : files)
        EXPECT_EQ(read(record, file), XmlFile::NotXml) << file.left(60).constData();
    EXPECT_EQ(record.FromXml("missing.xml"), XmlFile::Missing);
    EXPECT_EQ(record.att2, "kept");
}

} // namespace
} // namespace vardel::records
