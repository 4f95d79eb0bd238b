#pragma once

#include "platform/tables/local_table.h"

// A local table as the bytes of a DBF file, with its texts in Windows Latin-1.

namespace vardel {

/// With the deleted marks. A memo field, whose texts lie in another file, reads as empty.
/// Raises an Error when the bytes are cut short or corrupt.
LocalTable parseDbf(const QByteArray& bytes);

/// Those records and fields, in the order given, as a dBASE III file. Names are cut to 10 characters and
/// numbered where they then repeat. The types that the format lacks become numbers or texts.
/// A text of more than 254 characters raises an Error.
QByteArray dbfBytes(const LocalTable& table, const std::vector<int>& records, const std::vector<int>& fields);

} // namespace vardel
