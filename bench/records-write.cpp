// Writing an envelope of 250 invoices of 10 lines, against libxml2 parsing what was written.

#include "invoice_envelope.h"
#include "xml_baseline.h"

int main()
{
    using namespace vardel;
    constexpr int runs = 25;
    bench::keepFreedMemory();
    const records::dgi_EnvioCFE envelope = bench::invoiceEnvelope();

    QByteArray document;
    const double ours = bench::bestOf(runs, [&] { document = envelope.toXml(); });
    if (document.count("</Item>") != bench::invoices * bench::linesPerInvoice) {
        std::fputs("records-write: not everything was written\n", stderr);
        return 1;
    }
    bench::report("records-write", ours, bench::parsingTime(runs, document));
}
