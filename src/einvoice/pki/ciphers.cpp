/*
 * Hashing, block encryption and random bytes on top of OpenSSL, each giving its result in a new
 * array, or nothing after recording the cause through fail().
 */
#include "einvoice/pki/ciphers.h"

#include "einvoice/pki/bytes.h"
#include "einvoice/pki/failure.h"
#include "platform/values/c_handle.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace vardel::pki {

std::optional<QByteArray> sha1(QByteArrayView message)
{
    QByteArray digest(SHA_DIGEST_LENGTH, Qt::Uninitialized);
    if (EVP_Digest(message.data(), message.size(), output(digest), nullptr, EVP_sha1(), nullptr) != 1)
        return fail(Failure::OperationFailed);
    return digest;
}

std::optional<QByteArray> encryptTripleDes(QByteArrayView text, QByteArrayView key, QByteArrayView iv)
{
    if (key.size() != tripleDesKeySize || iv.size() != tripleDesBlockSize ||
        text.size() % tripleDesBlockSize != 0)
        return fail(Failure::BadData);

    const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context{EVP_CIPHER_CTX_new()};
    // Without padding the result is as long as the text: 24 bytes give 24, while 20 were refused
    // above, since 20 % 8 is 4.
    QByteArray cipherText(text.size(), Qt::Uninitialized);
    int size = static_cast<int>(text.size());
    // Padding is turned off after the initialisation, because that resets the context. Whole
    // blocks leave nothing buffered, so no final call is needed.
    if (!context || EVP_EncryptInit(context.get(), EVP_des_ede3_cbc(), input(key), input(iv)) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1 ||
        EVP_EncryptUpdate(context.get(), output(cipherText), &size, input(text), size) != 1)
        return fail(Failure::OperationFailed);
    return cipherText;
}

std::optional<QByteArray> randomBytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // Draws from the generator that OpenSSL keeps apart for private values.
    if (RAND_priv_bytes(output(bytes), static_cast<int>(count)) != 1)
        return fail(Failure::OperationFailed);
    return bytes;
}

} // namespace vardel::pki
