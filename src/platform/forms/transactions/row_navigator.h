#pragma once

#include "platform/data/database.h"

namespace vardel {

/// Finds a table's rows by their place in key order, with one forward statement: "the rows from this key
/// upwards". Which of two keys comes first is left to the database, whose collation decides it.
class RowNavigator {
public:
    RowNavigator(Database& database, const StatementDefinition& fromKey);

    std::optional<Row> first();
    std::optional<Row> last();
    /// The row of that key, or else the next one.
    std::optional<Row> from(const Value& key);
    std::optional<Row> after(const Value& key);
    std::optional<Row> before(const Value& key);

private:
    /// The last row of those that come before `stop`, or of all.
    std::optional<Row> lastBefore(const std::optional<Row>& stop);
    const Column& keyColumn() const { return m_rows.definition().parameters.front(); }

    Statement& m_rows;
};

} // namespace vardel
