/*
 * Runs shapelib's DBF reader and writer over a QIODevice by means of file hooks. The constructors
 * open or create the table on the device and read its columns; read() and write() then move whole
 * records, deletion mark included. A failed write raises nothing at once: it is noted in the
 * channel, and finish() closes the handle and raises the Error. finish() must therefore be the
 * last call after any change, and the stream cannot be used afterwards.
 */
#include "platform/tables/dbf_stream.h"

#include "platform/host/failure_reasons.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <array>
#include <cerrno>
#include <cstdio>

namespace vardel {
namespace {

using Channel = DbfStream::Channel;

constexpr auto windowsLatin1 = "LDID/3";
constexpr char endOfFile = 0x1A;

Error corrupt()
{
    return Error("El archivo DBF está dañado o incompleto.");
}

/// The hook that opens a file is given nothing but its name, so the channel waits for it here.
thread_local Channel* channelToOpen = nullptr;

Channel& channelOf(SAFile file)
{
    return *reinterpret_cast<Channel*>(file);
}

// The channel's address doubles as the library's file handle, and channelOf turns it back.
// channelToOpen matters only while the table is being opened, so it must be set right before that,
// on the same thread.
SAHooks hooksFor(Channel& channel)
{
    channelToOpen = &channel;
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = [](const char* name, const char*) -> SAFile {
        // It also asks for a code page file beside the table.
        if (!QByteArrayView{name}.endsWith(".dbf") || !channelToOpen->device.seek(0))
            return nullptr;
        return reinterpret_cast<SAFile>(channelToOpen);
    };
    hooks.FRead = [](void* into, SAOffset size, SAOffset count, SAFile file) -> SAOffset {
        const qint64 read = channelOf(file).device.read(static_cast<char*>(into), size * count);
        // Whole items are counted, as fread does; a read error, -1, counts as none.
        return read > 0 ? read / size : 0;
    };
    hooks.FWrite = [](void* from, SAOffset size, SAOffset count, SAFile file) -> SAOffset {
        Channel& channel = channelOf(file);
        const qint64 length = size * count;
        // After a failure nothing more is written, least of all a header that counts the lost record.
        if (!channel.writeFailed) {
            errno = 0; // A write that the disk cuts short tells why only here.
            channel.writeFailed = channel.device.write(static_cast<char*>(from), length) != length;
            channel.reason = errno;
        }
        return channel.writeFailed ? 0 : count;
    };
    hooks.FSeek = [](SAFile file, SAOffset offset, int origin) -> SAOffset {
        QIODevice& device = channelOf(file).device;
        const qint64 start = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? device.pos() : device.size();
        return device.seek(start + offset) ? 0 : -1;
    };
    hooks.FTell = [](SAFile file) -> SAOffset { return channelOf(file).device.pos(); };
    hooks.FFlush = [](SAFile) { return 0; };
    // The device is the caller's, so closing the table leaves it open.
    hooks.FClose = [](SAFile) { return 0; };
    hooks.Remove = [](const char*) { return 0; };
    hooks.Error = [](const char*) {};
    return hooks;
}

} // namespace

DbfStream::DbfStream(QIODevice& device) : m_channel{device}
{
    SAHooks hooks = hooksFor(m_channel);
    // The name stands for no file; its ending is what the FOpen hook looks for.
    m_handle.reset(DBFOpenLL("table.dbf", "rb+", &hooks));
    // The records that the header counts must all be there: a header of 97 bytes and 10 records of
    // 50 need 597. The product is worked out in 64 bits so that a corrupt count cannot overflow
    // it.
    if (!m_handle || recordCount() < 0 ||
        m_handle->nHeaderLength + qint64{recordCount()} * m_handle->nRecordLength > device.size())
        throw corrupt();
    readColumns();
}

DbfStream::DbfStream(QIODevice& device, const std::vector<TableField>& fields) : m_channel{device}
{
    SAHooks hooks = hooksFor(m_channel);
    m_handle.reset(DBFCreateLL("table.dbf", windowsLatin1, &hooks));
    for (const TableField& field : fields) {
        if (!m_handle || DBFAddNativeFieldType(m_handle.get(), toWindowsLatin1(field.name).constData(),
                                               field.type, field.width, field.decimals) < 0)
            throw Error("La tabla tiene demasiados campos para un archivo DBF.");
    }
    readColumns();
}

void DbfStream::readColumns()
{
    for (int field = 0; field < DBFGetFieldCount(m_handle.get()); ++field) {
        std::array<char, XBASE_FLDNAME_LEN_READ + 1> name{};
        DbfColumn column{.type = DBFGetNativeFieldType(m_handle.get(), field),
                         .offset = m_handle->panFieldOffset[field]};
        DBFGetFieldInfo(m_handle.get(), field, name.data(), &column.width, &column.decimals);
        column.name = fromWindowsLatin1(name.data());
        // shapelib gives the decimals of N and F alone.
        constexpr int decimalsInDescriptor = 17;
        if (column.type == 'B')
            column.decimals = uchar(m_handle->pszHeader[field * XBASE_FLDHDR_SZ + decimalsInDescriptor]);
        if (column.width < 1)
            throw corrupt();
        m_columns.push_back(column);
    }
    // Offsets grow from column to column, so checking the last one covers all, and cells can then
    // be sliced from a record without a further check.
    if (m_columns.empty() || m_columns.back().offset + m_columns.back().width > m_handle->nRecordLength)
        throw corrupt();
}

bool DbfStream::isPlain()
{
    constexpr char dbase3 = 0x03;
    constexpr int attachmentsInHeader = 28;
    m_channel.device.seek(0);
    const QByteArray header = m_channel.device.read(XBASE_FLDHDR_SZ);
    return header.size() > attachmentsInHeader && header.front() == dbase3 &&
           header[attachmentsInHeader] == 0;
}

QByteArray DbfStream::read(int record)
{
    // The library reuses its buffer for the next record, so the bytes are copied.
    const char* bytes = DBFReadTuple(m_handle.get(), record);
    if (!bytes)
        throw corrupt();
    return {bytes, m_handle->nRecordLength};
}

// A record number equal to recordCount() appends. The library may hold the record back until
// another is touched or the table is closed, so success here does not yet mean that it is on the
// device.
void DbfStream::write(int record, QByteArray bytes)
{
    if (!DBFWriteTuple(m_handle.get(), record, bytes.data()))
        m_channel.writeFailed = true;
}

QByteArray DbfStream::encode(const std::vector<Value>& values) const
{
    // The mark takes the first byte, so columns of widths 8 and 10 start at 1 and 9. The caller
    // must give a value for each column.
    QByteArray bytes(1, liveMark);
    for (std::size_t field = 0; field < m_columns.size(); ++field)
        bytes += m_columns[field].encode(values[field]);
    return bytes.leftJustified(m_handle->nRecordLength);
}

qint64 DbfStream::dropRecords()
{
    // shapelib has no call for this.
    m_handle->nRecords = 0;
    // Makes the closing in finish() write the header with its count of zero.
    m_handle->bUpdated = true;
    const qint64 headerSize = m_handle->nHeaderLength;
    errno = 0;
    if (!m_channel.device.seek(headerSize) || !m_channel.device.putChar(endOfFile)) {
        m_channel.writeFailed = true;
        m_channel.reason = errno;
    }
    // The size to cut the file to, end mark included: 66 for a header of 65 bytes.
    return headerSize + 1;
}

void DbfStream::finish()
{
    const QDate today = QDate::currentDate();
    // The library counts years from 1900, so 2024 is passed as 124.
    DBFSetLastModifiedDate(m_handle.get(), today.year() - 1900, today.month(), today.day());
    // Closing writes the record still held back and the header, so failure can be judged only
    // after it.
    m_handle.reset();
    if (m_channel.writeFailed)
        throw Error(QString("No se pudo escribir el archivo DBF: %1.").arg(systemReason(m_channel.reason)));
}

} // namespace vardel
