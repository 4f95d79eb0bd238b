// Reading an envelope of 250 invoices of 10 lines from its file, against libxml2 parsing it from memory; and
// reading an element with very many attributes.

#include "invoice_envelope.h"
#include "support/sandbox.h"
#include "xml_baseline.h"

int main()
{
    using namespace vardel;
    constexpr int runs = 25;
    bench::keepFreedMemory();
    const test::Sandbox sandbox;
    const QByteArray document = bench::invoiceEnvelope().toXml();
    test::writeFile("envelope.xml", document);

    records::dgi_EnvioCFE envelope;
    const double ours = bench::bestOf(runs, [&] {
        envelope.Clear();
        envelope.FromXml("envelope.xml");
    });
    if (envelope.toXml() != document) {
        std::fputs("records-read: not everything was read\n", stderr);
        return 1;
    }
    bench::report("records-read", ours, bench::parsingTime(runs, document));

    // One element with 100,000 attributes, which is refused, against libxml2 parsing a document of as many
    // bytes in elements with one attribute each.
    QByteArray attributes = "<a";
    for (int number = 0; number < 100'000; ++number)
        attributes += " a" + QByteArray::number(number) + "=\"1\"";
    attributes += "/>";
    test::writeFile("attributes.xml", attributes);
    const QByteArray element = "<b a=\"1\"/>";
    const QByteArray elements = "<a>" + element.repeated(attributes.size() / element.size()) + "</a>";
    records::SDT1 record;
    const double refusing = bench::bestOf(3, [&] {
        if (record.FromXml("attributes.xml") != records::XmlFile::NotXml)
            std::abort();
    });
    bench::report("records-attributes", refusing, bench::parsingTime(3, elements));
}
