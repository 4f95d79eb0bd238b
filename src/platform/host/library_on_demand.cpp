/*
 * Opens a shared library once and looks up its functions by name.
 */
#include "platform/host/library_on_demand.h"

#include "platform/values/error.h"

#include <dlfcn.h>

namespace vardel {

void* LibraryOnDemand::function(const char* name)
{
    // The lambda records a failure instead of throwing: an exception would leave the flag unset,
    // and the next call would load again.
    std::call_once(m_loading, [this] {
        m_library = dlopen(m_fileName, RTLD_NOW | RTLD_LOCAL);
        if (!m_library)
            m_failure = QString::fromLocal8Bit(dlerror());
    });
    if (!m_library)
        throw Error(QString("No se puede cargar la biblioteca %1: %2").arg(m_fileName, m_failure));
    void* found = dlsym(m_library, name);
    if (!found)
        throw Error(QString("La biblioteca %1 no tiene la función %2.").arg(m_fileName, name));
    return found;
}

} // namespace vardel
