#pragma once

#include "einvoice/pki/certificate.h"

namespace vardel::pki {

/// What a PKCS#12 file holds; either may be missing.
struct Pkcs12 {
    std::optional<RsaKey> privateKey;
    std::optional<Certificate> certificate;

    /// Also reads files encrypted with RC2 or Triple-DES.
    static std::optional<Pkcs12> read(const QString& file, const QString& passPhrase);
};

} // namespace vardel::pki
