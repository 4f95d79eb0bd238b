#include "einvoice/pki/failure.h"

#include <openssl/err.h>

namespace vardel::pki {
namespace {

Failure last = Failure::None;

} // namespace

Failure lastFailure()
{
    return last;
}

QString describe(Failure failure)
{
    switch (failure) {
    case Failure::None:
        break;
    case Failure::CannotRead:
        return "No se pudo leer el archivo";
    case Failure::CannotWrite:
        return "No se pudo escribir el archivo";
    case Failure::BadData:
        return "Los datos no tienen el formato esperado";
    case Failure::WrongPassPhrase:
        return "La contraseña no es correcta";
    case Failure::OperationFailed:
        return "Falló la operación criptográfica";
    }
    return {};
}

std::nullopt_t fail(Failure failure)
{
    last = failure;
    // What is left in OpenSSL's queue would be taken for an error of the next TLS connection.
    ERR_clear_error();
    return std::nullopt;
}

} // namespace vardel::pki
