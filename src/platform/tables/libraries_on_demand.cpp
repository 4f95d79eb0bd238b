// The libraries of DBF and Excel 5.0 files are loaded when such a file is first used, and the database engine
// of table expressions at the first expression: not at every start.

#include "platform/host/library_on_demand.h"

#include <gsf/gsf.h>
#include <shapefil.h>
#include <sqlite3.h>

namespace {

vardel::LibraryOnDemand gsf{VARDEL_GSF_LIBRARY};
vardel::LibraryOnDemand gobject{VARDEL_GOBJECT_LIBRARY};
vardel::LibraryOnDemand shapelib{VARDEL_SHAPELIB_LIBRARY};
vardel::LibraryOnDemand sqlite{VARDEL_SQLITE_LIBRARY};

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

VARDEL_ON_DEMAND(sqlite, int, sqlite3_bind_double, (sqlite3_stmt * statement, int index, double value),
                 (statement, index, value))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_bind_int64, (sqlite3_stmt * statement, int index, sqlite3_int64 value),
                 (statement, index, value))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_bind_parameter_count, (sqlite3_stmt * statement), (statement))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_bind_text,
                 (sqlite3_stmt * statement, int index, const char* text, int bytes, void (*release)(void*)),
                 (statement, index, text, bytes, release))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_close, (sqlite3 * database), (database))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_column_count, (sqlite3_stmt * statement), (statement))
VARDEL_ON_DEMAND(sqlite, double, sqlite3_column_double, (sqlite3_stmt * statement, int column),
                 (statement, column))
VARDEL_ON_DEMAND(sqlite, sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * statement, int column),
                 (statement, column))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_column_type, (sqlite3_stmt * statement, int column),
                 (statement, column))
VARDEL_ON_DEMAND(sqlite, sqlite3_value*, sqlite3_column_value, (sqlite3_stmt * statement, int column),
                 (statement, column))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_create_function,
                 (sqlite3 * database, const char* name, int arguments, int encoding, void* data,
                  void (*call)(sqlite3_context*, int, sqlite3_value**),
                  void (*step)(sqlite3_context*, int, sqlite3_value**), void (*final)(sqlite3_context*)),
                 (database, name, arguments, encoding, data, call, step, final))
VARDEL_ON_DEMAND(sqlite, const char*, sqlite3_errmsg, (sqlite3 * database), (database))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_finalize, (sqlite3_stmt * statement), (statement))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_limit, (sqlite3 * database, int limit, int value),
                 (database, limit, value))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_open, (const char* name, sqlite3** database), (name, database))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_prepare_v2,
                 (sqlite3 * database, const char* sql, int bytes, sqlite3_stmt** statement,
                  const char** rest),
                 (database, sql, bytes, statement, rest))
VARDEL_ON_DEMAND(sqlite, void, sqlite3_progress_handler,
                 (sqlite3 * database, int steps, int (*handler)(void*), void* data),
                 (database, steps, handler, data))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_reset, (sqlite3_stmt * statement), (statement))
VARDEL_ON_DEMAND(sqlite, void, sqlite3_result_int, (sqlite3_context * context, int value), (context, value))
VARDEL_ON_DEMAND(sqlite, void, sqlite3_result_text,
                 (sqlite3_context * context, const char* text, int bytes, void (*release)(void*)),
                 (context, text, bytes, release))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_set_authorizer,
                 (sqlite3 * database,
                  int (*authorise)(void*, int, const char*, const char*, const char*, const char*),
                  void* data),
                 (database, authorise, data))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_step, (sqlite3_stmt * statement), (statement))
VARDEL_ON_DEMAND(sqlite, int, sqlite3_value_bytes, (sqlite3_value * value), (value))
VARDEL_ON_DEMAND(sqlite, const unsigned char*, sqlite3_value_text, (sqlite3_value * value), (value))

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
