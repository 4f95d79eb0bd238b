#pragma once

#include "platform/tables/table_field.h"

#include <memory>

namespace vardel {

class LocalTable;
class TableIndex;

/// The values of one record, in field order.
using TableRecord = std::vector<Value>;

/// Where an open table's changes go. Each is told before it is made in memory, so that a change which
/// raises an Error here is made nowhere.
class TableStorage {
public:
    virtual ~TableStorage() = default;

    virtual void append(int record, const TableRecord& values) = 0;
    virtual void setValue(int record, int field, const Value& value) = 0;
    virtual void setDeleted(int record, bool deleted) = 0;
    virtual void clear() = 0;
    /// The table is about to become `changed`, which has other fields.
    virtual void restructure(const LocalTable& changed) = 0;
};

/// Typed fields and their records, in memory. Records and fields count from 0; a record keeps its number
/// whatever the order. A number out of range raises an Error, and whatever raises one changes nothing.
class LocalTable {
public:
    /// The fields pass through checkedField, and a name that repeats gets a number at its end.
    explicit LocalTable(std::vector<TableField> fields);
    /// A table of these rows. A field changes its type or its size only where a value needs it.
    static LocalTable grownToHold(std::vector<TableField> fields, const std::vector<TableRecord>& rows);

    LocalTable(LocalTable&&) noexcept;
    LocalTable& operator=(LocalTable&&) noexcept;
    ~LocalTable();

    const std::vector<TableField>& fields() const { return m_fields; }
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    /// Names are found whatever their case and the blanks around them.
    std::optional<int> findField(const QString& name) const;
    /// Raises an Error when there is no such field.
    int fieldIndex(const QString& name) const;
    /// Adds a last field, empty in every record.
    void addField(const TableField& field);

    /// Those marked deleted included.
    int recordCount() const { return static_cast<int>(m_records.size()); }
    const TableRecord& record(int record) const;
    const Value& value(int record, int field) const;
    const Value& value(int record, const QString& field) const { return value(record, fieldIndex(field)); }
    bool isDeleted(int record) const;

    /// `values` as a record holds them (TableField::fitted); the fields that they do not reach are empty.
    TableRecord fitted(TableRecord values) const;
    /// Gives the new record's number.
    int append(TableRecord values = {});
    void setValue(int record, int field, const Value& value);
    void setDeleted(int record, bool deleted = true);
    /// Removes every record.
    void clear();

    /// Orders the table by an expression (see table_expression.h), in place of any earlier one, and keeps
    /// it so through later changes. Records of equal keys stay in the order of their numbers.
    void indexOn(const QString& expression, bool descending = false);

    // These go by the index, or else by record number, and pass over the records marked deleted.

    /// The records that a listing or an export shows.
    std::vector<int> order() const;
    std::optional<int> first() const;
    std::optional<int> next(int record) const;
    /// The first record whose key is `key` or, for a text, begins with it. Raises an Error without an index.
    std::optional<int> seek(const Value& key) const;
    /// A new table in memory with the records that meet the condition; a blank one takes them all.
    LocalTable select(const QString& condition = {}) const;

    /// From now on every change also goes to `storage`.
    void storeIn(std::unique_ptr<TableStorage> storage) { m_storage = std::move(storage); }

private:
    struct Entry {
        TableRecord values;
        bool deleted = false;
    };

    const Entry& entry(int record) const;
    std::optional<int> following(int record) const;
    std::optional<int> skippingDeleted(std::optional<int> record) const;

    std::vector<TableField> m_fields;
    std::vector<Entry> m_records;
    std::unique_ptr<TableIndex> m_index;
    std::unique_ptr<TableStorage> m_storage;
};

} // namespace vardel
