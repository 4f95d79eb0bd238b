#pragma once

#include "platform/tables/table_field.h"

namespace vardel {

/// A field as a DBF file declares it, and the bytes of its values. Beside the dBASE types, which are all
/// written out in characters, it knows the binary I, B, Y and T of later files.
struct DbfColumn {
    QString name;
    char type;
    /// In bytes.
    int width;
    int decimals;
    /// Where it starts in a record.
    int offset;

    /// A column of an unknown type, or one kept in another file, shows as a memo.
    TableField field() const;
    /// Nothing when the bytes are no value of the type.
    std::optional<Value> decode(QByteArrayView cell) const;
    /// Exactly `width` bytes. Raises an Error when the value does not fit.
    QByteArray encode(const Value& value) const;
};

} // namespace vardel
