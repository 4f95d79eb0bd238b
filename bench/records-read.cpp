// Reading an envelope of 250 invoices of 10 lines from its file, against libxml2 parsing it from memory.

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
}
