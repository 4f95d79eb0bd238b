/*
 * Wraps bytes as the one named stream of an OLE compound file, built in memory with libgsf.
 */
#include "platform/tables/export/compound_file.h"

#include "platform/values/c_handle.h"
#include "platform/values/error.h"

#include <gsf/gsf.h>

namespace vardel {

QByteArray compoundFile(const char* streamName, const QByteArray& content)
{
    const CHandle<GsfOutput, g_object_unref> memory{gsf_output_memory_new()};
    const CHandle<GsfOutfile, g_object_unref> container{gsf_outfile_msole_new(memory.get())};
    const CHandle<GsfOutput, g_object_unref> stream{
        gsf_outfile_new_child(container.get(), streamName, FALSE)};
    // The child closes before its container, because closing the container is what writes the
    // directory and allocation tables around the finished stream.
    if (!stream ||
        !gsf_output_write(stream.get(), content.size(),
                          reinterpret_cast<const guint8*>(content.constData())) ||
        !gsf_output_close(stream.get()) || !gsf_output_close(GSF_OUTPUT(container.get())))
        throw Error("No se pudo armar el archivo de Microsoft Excel 5.0.");
    // The QByteArray copies the bytes, which belong to the memory output and go when its handle is
    // released.
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

} // namespace vardel
