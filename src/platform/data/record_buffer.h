#pragma once

#include "platform/data/column.h"
#include "platform/data/odbc.h"

namespace vardel::odbc {

/// The memory from which the driver reads a statement's parameters, or into which it fetches rows: records
/// of one cell for each column. It must outlive the statement's use of it.
class RecordBuffer {
public:
    RecordBuffer(const Columns& columns, int records, const Dialect& dialect);

    void bindAsParameters(const Handle& statement);
    /// Puts a value into the first record. Raises an Error when it is not of its column's type.
    void put(std::size_t position, const Value& value);
    /// Puts the pattern of a `like` as it would be put, but with each run of "%" as one "%", and at the
    /// length that leaves it.
    void putShortPattern(std::size_t position, const Value& value);

    void bindAsResult(const Handle& statement);
    /// Fetches the next block of rows, and tells how many records it filled.
    std::size_t fetch(const Handle& statement);
    /// The records fetched, one after the other.
    const char* records() const { return reinterpret_cast<const char*>(m_memory.data()); }
    std::size_t recordSize() const { return m_recordSize; }
    std::vector<Value> valuesOf(const char* record) const;

private:
    /// A length, or the mark of NULL, followed by `size` bytes of data.
    struct Cell {
        Column column;
        SQLSMALLINT cType;
        SQLSMALLINT sqlType;
        SQLLEN size;
        std::size_t offset = 0;
        /// The text that it held in the record last read, if it is a text.
        mutable QString lastText;
    };

    static Cell cellFor(const Column& column);
    SQLLEN* lengthOf(const Cell& cell) { return &m_memory[cell.offset / sizeof(SQLLEN)]; }
    SQLPOINTER dataOf(const Cell& cell) { return lengthOf(cell) + 1; }
    void store(const Cell& cell, const void* data, std::size_t size);
    /// A text as it is stored: filled to its column's width, with the engine's character for 0.
    QString storedText(const Column& column, const Value& value) const;
    void storeText(const Cell& cell, const QString& text);
    Value valueOf(const Cell& cell, const char* record) const;

    std::vector<Cell> m_cells;
    std::size_t m_records;
    std::size_t m_recordSize = 0;
    QChar m_storedNul;
    std::vector<SQLLEN> m_memory;
    std::vector<SQLUSMALLINT> m_rowStatus;
    SQLULEN m_fetched = 0;
};

} // namespace vardel::odbc
