/*
 * Builds in memory an envelope of invoices with fixed contents, for the programs here that write,
 * read and sign one. invoiceEnvelope adds the CFEs one by one and has fillInvoice complete each in
 * place. Apart from their number, all the invoices are alike, so the document's size per invoice
 * hardly varies.
 */
#pragma once

#include "einvoice/records/classes.h"

namespace vardel::bench {

// Also the number of bare signatures that the signing figure is held against, and the divisor that
// gives the bytes of one CFE in the memory figure.
inline constexpr int invoices = 250;
inline constexpr int linesPerInvoice = 10;

// Expects a fresh record: the items are appended, so a second call on the same invoice would leave
// 20 of them beside a cantlindet of 10.
inline void fillInvoice(records::dgi_CFEDefTypeeFact& invoice, int number)
{
    invoice.tmstfirma = "2024-03-15T08:30:05-03:00";

    auto& id = *invoice.encabezado->iddoc;
    id.tipocfe = 111;
    id.serie = "A";
    id.nro = number;
    id.fchemis = "2024-03-15";
    id.fmapago = 1;

    auto& issuer = *invoice.encabezado->emisor;
    issuer.rucemisor = "211234560018";
    issuer.rznsoc = "Peña & Hijos";
    issuer.cdgdgisucur = 1;
    issuer.domfiscal = "Rincón 100";
    issuer.ciudad = issuer.departamento = "Montevideo";

    auto& receiver = *invoice.encabezado->receptor;
    receiver.tipodocrecep = 2;
    receiver.codpaisrecep = "UY";
    receiver.docrecep = "219999830019";
    receiver.rznsocrecep = "Cliente";
    receiver.dirrecep = "Colón 200";
    receiver.ciudadrecep = "Salto";

    auto& totals = *invoice.encabezado->totales;
    totals.tpomoneda = "UYU";
    // Worked out by hand from the lines below: 10 lines of 2 x 50.25 = 100.5 make 1005, 22% of
    // that is 221.1, and the sum is 1226.1. Another linesPerInvoice needs new amounts here.
    totals.mntnetoivatasabasica = 1005;
    totals.ivatasabasica = 22;
    totals.mntivatasabasica = 221.1_dec;
    totals.mnttotal = totals.mntpagar = 1226.1_dec;
    totals.cantlindet = linesPerInvoice;

    for (int line = 1; line <= linesPerInvoice; ++line) {
        auto& item = invoice.detalle->items.add();
        item.nrolindet = line;
        item.indfact = 3;
        item.nomitem = "Artículo de almacén número " + QString::number(line);
        item.cantidad = 2;
        item.unimed = "kg";
        item.preciounitario = 50.25_dec;
        item.montoitem = 100.5_dec;
    }

    invoice.caedata->cae_id = 90240000001;
    invoice.caedata->dnro = 1;
    invoice.caedata->hnro = 1000;
    invoice.caedata->fecvenc = "2026-03-15";
}

/// The largest envelope that the tax authority takes.
inline records::dgi_EnvioCFE invoiceEnvelope()
{
    records::dgi_EnvioCFE envelope;
    envelope.version = "1.0";
    for (int number = 1; number <= invoices; ++number) {
        auto& cfe = envelope.cfes.add();
        cfe.version = "1.0";
        fillInvoice(*cfe.efact, number);
    }
    return envelope;
}

} // namespace vardel::bench
