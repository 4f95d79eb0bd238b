// The libraries of DBF and Excel 5.0 files are loaded when such a file is first used, not at every start.

#include "platform/host/library_on_demand.h"

#include <gsf/gsf.h>
#include <shapefil.h>

namespace {

// Every gsf_ line below names this object as its first argument, so the two must change together.
// The functions fit together as libgsf's way to write an OLE compound file in memory: a memory
// output is the sink, the msole outfile lays the container over it, and its children are the
// streams inside.
vardel::LibraryOnDemand gsf{VARDEL_GSF_LIBRARY};
// GObject is a library of its own beneath libgsf, so its functions need their own object.
// g_type_check_instance_cast is listed because GObject's checked cast macros expand to it,
// together with the get_type function of the type they cast to.
vardel::LibraryOnDemand gobject{VARDEL_GOBJECT_LIBRARY};
// Serves the DBF functions of Shapelib and SASetupDefaultHooks, which fills in the SAHooks that
// DBFOpenLL and DBFCreateLL take. The object is local to this file, so a further function can go
// through it only by a line added here.
vardel::LibraryOnDemand shapelib{VARDEL_SHAPELIB_LIBRARY};

} // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)

VARDEL_ON_DEMAND(gsf, GsfOutfile*, gsf_outfile_msole_new, (GsfOutput * sink), (sink))
VARDEL_ON_DEMAND(gsf, GsfOutput*, gsf_outfile_new_child,
                 (GsfOutfile * parent, char const* name, gboolean isFolder), (parent, name, isFolder))
VARDEL_ON_DEMAND(gsf, gboolean, gsf_output_close, (GsfOutput * output), (output))
VARDEL_ON_DEMAND(gsf, GType, gsf_output_get_type, (void), ())
VARDEL_ON_DEMAND(gsf, const guint8*, gsf_output_memory_get_bytes, (GsfOutputMemory * memory), (memory))
VARDEL_ON_DEMAND(gsf, GType, gsf_output_memory_get_type, (void), ())
VARDEL_ON_DEMAND(gsf, GsfOutput*, gsf_output_memory_new, (void), ())
VARDEL_ON_DEMAND(gsf, gsf_off_t, gsf_output_size, (GsfOutput * output), (output))
VARDEL_ON_DEMAND(gsf, gboolean, gsf_output_write, (GsfOutput * output, size_t size, guint8 const* data),
                 (output, size, data))
VARDEL_ON_DEMAND(gobject, void, g_object_unref, (gpointer object), (object))
VARDEL_ON_DEMAND(gobject, GTypeInstance*, g_type_check_instance_cast, (GTypeInstance * instance, GType type),
                 (instance, type))

VARDEL_ON_DEMAND(shapelib, int, DBFAddNativeFieldType,
                 (DBFHandle file, const char* name, char type, int width, int decimals),
                 (file, name, type, width, decimals))
VARDEL_ON_DEMAND(shapelib, void, DBFClose, (DBFHandle file), (file))
VARDEL_ON_DEMAND(shapelib, DBFHandle, DBFCreateLL, (const char* path, const char* codePage, SAHooks* hooks),
                 (path, codePage, hooks))
VARDEL_ON_DEMAND(shapelib, int, DBFGetFieldCount, (DBFHandle file), (file))
VARDEL_ON_DEMAND(shapelib, DBFFieldType, DBFGetFieldInfo,
                 (DBFHandle file, int field, char* name, int* width, int* decimals),
                 (file, field, name, width, decimals))
VARDEL_ON_DEMAND(shapelib, char, DBFGetNativeFieldType, (DBFHandle file, int field), (file, field))
VARDEL_ON_DEMAND(shapelib, DBFHandle, DBFOpenLL, (const char* path, const char* access, SAHooks* hooks),
                 (path, access, hooks))
VARDEL_ON_DEMAND(shapelib, const char*, DBFReadTuple, (DBFHandle file, int record), (file, record))
VARDEL_ON_DEMAND(shapelib, void, DBFSetLastModifiedDate,
                 (DBFHandle file, int yearsSince1900, int month, int day), (file, yearsSince1900, month, day))
VARDEL_ON_DEMAND(shapelib, int, DBFWriteTuple, (DBFHandle file, int record, void* tuple),
                 (file, record, tuple))
VARDEL_ON_DEMAND(shapelib, void, SASetupDefaultHooks, (SAHooks * hooks), (hooks))

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
