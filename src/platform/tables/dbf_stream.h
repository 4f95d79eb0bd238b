#pragma once

#include "platform/tables/dbf_cells.h"
#include "platform/values/c_handle.h"

#include <QIODevice>

#include <shapefil.h>

namespace vardel {

/// The header and the raw records of a DBF file, through shapelib, on a device that the caller has opened.
/// Left to itself shapelib would change the file's extension, take no lock and overlook a failed write.
class DbfStream {
public:
    /// The first byte of a record.
    static constexpr char liveMark = ' ';
    static constexpr char deletedMark = '*';

    /// Reads the header. Raises an Error when it is corrupt or promises more than the device holds.
    explicit DbfStream(QIODevice& device);
    /// Starts a new file, of fields that dBASE III has.
    DbfStream(QIODevice& device, const std::vector<TableField>& fields);

    const std::vector<DbfColumn>& columns() const { return m_columns; }
    int recordCount() const { return m_handle->nRecords; }
    /// Whether it is a dBASE III file with no memo or index file attached.
    bool isPlain();

    QByteArray read(int record);
    /// Replaces a record, or adds the one after the last.
    void write(int record, QByteArray bytes);
    /// The bytes of a record that holds these values.
    QByteArray encode(const std::vector<Value>& values) const;
    /// Leaves the file without records, and gives the size to which it can be cut.
    qint64 dropRecords();
    /// Ends the writing. Raises an Error when any of it failed.
    void finish();

    /// What shapelib's file hooks work on.
    struct Channel {
        QIODevice& device;
        bool writeFailed = false;
        /// errno as the failed write left it.
        int reason = 0;
    };

private:
    void readColumns();

    Channel m_channel;
    CHandle<DBFInfo, DBFClose> m_handle;
    std::vector<DbfColumn> m_columns;
};

} // namespace vardel
