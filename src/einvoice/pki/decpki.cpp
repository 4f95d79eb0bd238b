#include "einvoice/pki/decpki.h"

#include "platform/values/c_handle.h"

#include <openssl/provider.h>

// This file stands alone so that the start-up links nothing else of the library.

namespace vardel {

void decpki()
{
    // RC2 lives in OpenSSL's legacy provider. Where that is missing, only the files that need it fail.
    constexpr int keepDefaultProvider = 1;
    static const CHandle<OSSL_PROVIDER, OSSL_PROVIDER_unload> legacy{
        OSSL_PROVIDER_try_load(nullptr, "legacy", keepDefaultProvider)};
}

} // namespace vardel
