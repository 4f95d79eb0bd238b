// Signing an envelope of 250 invoices of 10 lines, against 250 bare RSA-2048 signatures.

#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "measure.h"
#include "platform/values/c_handle.h"
#include "support/sandbox.h"

#include <QCoreApplication>

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <array>

namespace vardel::bench {
namespace {

constexpr int invoices = 250;
constexpr int linesPerInvoice = 10;

QString invoice(int number)
{
    QString lines;
    for (int line = 1; line <= linesPerInvoice; ++line) {
        lines += QString{"<Item>\n<NroLinDet>%1</NroLinDet>\n<IndFact>3</IndFact>\n"
                         "<NomItem>Artículo de almacén número %1</NomItem>\n<Cantidad>2</Cantidad>\n"
                         "<UniMed>kg</UniMed>\n<PrecioUnitario>50.25</PrecioUnitario>\n"
                         "<MontoItem>100.5</MontoItem>\n</Item>\n"}
                     .arg(line);
    }
    return QString{
        "<CFE version=\"1.0\">\n<eFact>\n<TmstFirma>2024-03-15T08:30:05-03:00</TmstFirma>\n<Encabezado>\n"
        "<IdDoc>\n<TipoCFE>111</TipoCFE>\n<Serie>A</Serie>\n<Nro>%1</Nro>\n<FchEmis>2024-03-15</FchEmis>\n"
        "<FmaPago>1</FmaPago>\n</IdDoc>\n<Emisor>\n<RUCEmisor>211234560018</RUCEmisor>\n"
        "<RznSoc>Peña &amp; Hijos</RznSoc>\n<CdgDGISucur>1</CdgDGISucur>\n<DomFiscal>Rincón 100</DomFiscal>\n"
        "<Ciudad>Montevideo</Ciudad>\n<Departamento>Montevideo</Departamento>\n</Emisor>\n<Receptor>\n"
        "<TipoDocRecep>2</TipoDocRecep>\n<CodPaisRecep>UY</CodPaisRecep>\n<DocRecep>219999830019</DocRecep>\n"
        "<RznSocRecep>Cliente</RznSocRecep>\n<DirRecep>Colón "
        "200</DirRecep>\n<CiudadRecep>Salto</CiudadRecep>\n"
        "</Receptor>\n<Totales>\n<TpoMoneda>UYU</TpoMoneda>\n<MntNetoIVATasaBasica>1005</"
        "MntNetoIVATasaBasica>\n"
        "<IVATasaBasica>22</IVATasaBasica>\n<MntIVATasaBasica>221.1</MntIVATasaBasica>\n"
        "<MntTotal>1226.1</MntTotal>\n<CantLinDet>10</CantLinDet>\n<MntPagar>1226.1</MntPagar>\n</Totales>\n"
        "</Encabezado>\n<Detalle>\n%2</Detalle>\n<CAEData>\n<CAE_ID>90240000001</CAE_ID>\n<DNro>1</DNro>\n"
        "<HNro>1000</HNro>\n<FecVenc>2026-03-15</FecVenc>\n</CAEData>\n</eFact>\n</CFE>\n"}
        .arg(QString::number(number), lines);
}

int run()
{
    const test::Sandbox sandbox;
    const test::TestSession session;
    QByteArray envelope = "<EnvioCFE version=\"1.0\" xmlns=\"http://cfe.dgi.gub.uy\">\n";
    for (int number = 1; number <= invoices; ++number)
        envelope += invoice(number).toLatin1();
    envelope += "</EnvioCFE>";

    const CHandle<EVP_PKEY, EVP_PKEY_free> key{EVP_RSA_gen(2048)};
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context{EVP_PKEY_CTX_new(key.get(), nullptr)};
    bool bareSigned = EVP_PKEY_sign_init(context.get()) == 1;
    const auto signBare = [&] {
        const std::array<unsigned char, 20> digest{};
        std::array<unsigned char, 256> signature{};
        for (int count = 0; count < invoices; ++count) {
            size_t size = signature.size();
            bareSigned &=
                EVP_PKEY_sign(context.get(), signature.data(), &size, digest.data(), digest.size()) == 1;
        }
    };

    QByteArray result;
    const double ours = bestOf(9, [&] { result = xCryptoSign(1, envelope, "CFE"); });
    const double baseline = bestOf(9, signBare);
    if (!bareSigned || result.count("</Signature>") != invoices) {
        std::fputs("sign: not everything was signed\n", stderr);
        return 1;
    }
    report("sign", ours, baseline);
    return 0;
}

} // namespace
} // namespace vardel::bench

int main(int argc, char** argv)
{
    const QCoreApplication application{argc, argv};
    return vardel::bench::run();
}
