#pragma once

#include "platform/tables/local_table.h"

#include <QStringList>

namespace vardel::test {

/// A table of these rows, with each field typed and sized after its column's values.
inline LocalTable tableHolding(const QStringList& names, const std::vector<TableRecord>& rows)
{
    std::vector<TableField> fields;
    for (const QString& name : names)
        fields.push_back({name});
    return LocalTable::grownToHold(std::move(fields), rows);
}

} // namespace vardel::test
