#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Getting bytes to and from OpenSSL.

namespace vardel::pki {

inline const unsigned char* input(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* output(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// The content of a certificate or key file.
std::optional<QByteArray> fileBytes(const QString& file);

/// `der` between the PEM lines of that label, in base64 lines of 64 characters.
QByteArray pemText(const QByteArray& der, const QByteArray& label);

/// The DER encoding that one of OpenSSL's i2d functions gives; empty when it fails.
template <typename Encode, typename Object>
QByteArray derOf(Encode encode, const Object* object)
{
    const int size = encode(object, nullptr);
    if (size <= 0)
        return {};
    QByteArray der(size, Qt::Uninitialized);
    unsigned char* end = output(der);
    encode(object, &end);
    return der;
}

} // namespace vardel::pki
