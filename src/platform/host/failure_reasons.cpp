/*
 * Turns an errno value into the Spanish reason that error messages put after the file's name.
 * fileReason fills in a cause that Qt finds without an errno, then leaves the wording to
 * systemReason, a fixed table without state.
 */
#include "platform/host/failure_reasons.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace vardel {

QString systemReason(int error)
{
    switch (error) {
    case 0:
        // A caller that clears errno before a step, as replaceFile does, gets this text when the
        // step fails without setting it.
        return "El sistema no informó la causa";
    case ENOENT:
        return "No existe el archivo o la carpeta";
    case EACCES:
    case EPERM:
        return "Acceso denegado";
    case EISDIR:
        return "Es una carpeta";
    case ENOTDIR:
        return "Una parte del nombre no es una carpeta";
    case EEXIST:
        return "Ya existe un archivo con ese nombre";
    case ENOTEMPTY:
        return "La carpeta no está vacía";
    case EMFILE:
    case ENFILE:
        return "Hay demasiados archivos abiertos";
    case ENAMETOOLONG:
        return "El nombre es demasiado largo";
    case ELOOP:
        return "El nombre pasa por demasiados enlaces";
    case EIO:
        return "Falló la lectura o la escritura en el disco";
    case EBUSY:
    case ETXTBSY:
        return "El archivo está en uso";
    case EROFS:
        return "El disco es de sólo lectura";
    case ENOSPC:
        return "No queda espacio en el disco";
    case EDQUOT:
        return "Se agotó el espacio del usuario en el disco";
    case EFBIG:
        return "El archivo es demasiado grande";
    case EXDEV:
        return "No se puede pasar de un disco a otro";
    case ENOMEM:
        return "No queda memoria";
    case EAGAIN:
        return "El recurso no está disponible por ahora";
    case ENXIO:
    case ENODEV:
        return "El dispositivo no está disponible";
    case ESTALE:
    case ENOTCONN:
        return "Se perdió la conexión con la carpeta de la red";
    case ETIMEDOUT:
        return "Se agotó el tiempo de espera";
    case EINVAL:
        return "La operación no es válida para este archivo";
    default:
        // An unlisted value keeps its number for the user: 71 gives "Error 71 del sistema".
        return QString("Error %1 del sistema").arg(error);
    }
}

QString fileReason(const QFileDevice& file, int error)
{
    // Only a zero is replaced, so a cause that the system did report is kept. For a folder's name,
    // 0 becomes EISDIR and reads "Es una carpeta".
    if (error == 0 && QFileInfo{file.fileName()}.isDir())
        error = EISDIR;
    return systemReason(error);
}

} // namespace vardel
