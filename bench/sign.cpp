// Signing an envelope of 250 invoices of 10 lines, against 250 bare RSA-2048 signatures.

#include "einvoice/signed_documents.h"
#include "einvoice/test_certificate.h"
#include "invoice_envelope.h"
#include "measure.h"
#include "platform/values/c_handle.h"
#include "support/sandbox.h"

#include <QCoreApplication>

#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <array>

namespace vardel::bench {
namespace {

// One call signs the whole envelope, with a signature for each CFE, while the baseline makes as
// many RSA signatures with nothing around them.
int run()
{
    const test::Sandbox sandbox;
    const test::TestSession session;
    const QByteArray envelope = invoiceEnvelope().toXml();

    // Making the key and preparing the context are slow one-off steps, kept out of the timed
    // lambda.
    const CHandle<EVP_PKEY, EVP_PKEY_free> key{EVP_RSA_gen(2048)};
    const CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context{EVP_PKEY_CTX_new(key.get(), nullptr)};
    bool bareSigned = EVP_PKEY_sign_init(context.get()) == 1;
    const auto signBare = [&] {
        const std::array<unsigned char, 20> digest{};
        std::array<unsigned char, 256> signature{};
        for (int count = 0; count < invoices; ++count) {
            // Holds the buffer's room on the way in and the signature's length on the way out, so
            // it is set anew for each call. An RSA-2048 signature fills all 256 bytes.
            size_t size = signature.size();
            bareSigned &=
                EVP_PKEY_sign(context.get(), signature.data(), &size, digest.data(), digest.size()) == 1;
        }
    };

    QByteArray result;
    const double ours = bestOf(9, [&] { result = xCryptoSign(1, envelope, "CFE"); });
    const double baseline = bestOf(9, signBare);
    // Both checks wait until the timing is over. A single failed bare signature in any round
    // leaves bareSigned false.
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
