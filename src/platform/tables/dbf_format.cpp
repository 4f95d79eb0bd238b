/*
 * Converts a whole table between memory and DBF bytes, with a DbfStream over a QBuffer doing the
 * reading and writing. parseDbf stops at the first cell that cannot be decoded. dbfBytes settles
 * the fields first, since a memo's width depends on the records to be written, and then encodes
 * record after record in the same field order.
 */
#include "platform/tables/dbf_format.h"

#include "platform/tables/dbf_stream.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QBuffer>

#include <algorithm>

namespace vardel {
namespace {

constexpr int longestName = 10;
constexpr int widestText = 254;
// The length of "2024-03-15 10:30:00".
constexpr int dateTimeWidth = 19;

TableField asDbaseField(const LocalTable& table, const std::vector<int>& records, int index)
{
    TableField field = table.fields().at(index);
    // A memo becomes a text column as wide as its longest text among these records. Beyond 254 the
    // width stops growing, and the longer text is refused when it is encoded.
    if (field.type == 'M') {
        for (const int record : records)
            field.width = std::max<int>(field.width, table.value(record, index).text().size());
    } else if (field.type == 'T') {
        field.width = dateTimeWidth;
    }

    if (field.valueType() == ValueType::Text || field.type == 'T')
        return {field.name, 'C', std::min(field.width, widestText)};
    if (field.valueType() == ValueType::Number && field.type != 'F')
        field.type = 'N';
    return field;
}

} // namespace

LocalTable parseDbf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DbfStream stream{buffer};

    std::vector<TableField> fields;
    for (const DbfColumn& column : stream.columns())
        fields.push_back(column.field());
    LocalTable table{std::move(fields)};

    for (int record = 0; record < stream.recordCount(); ++record) {
        const QByteArray raw = stream.read(record);
        TableRecord values;
        for (const DbfColumn& column : stream.columns()) {
            auto value = column.decode(QByteArrayView{raw}.sliced(column.offset, column.width));
            if (!value)
                throw Error(QString("El archivo DBF está dañado en el registro %1, campo %2.")
                                .arg(record + 1)
                                .arg(column.name));
            values.push_back(std::move(*value));
        }
        // append() gives the number of the new record, under which its mark is then set.
        table.setDeleted(table.append(std::move(values)), raw.front() == DbfStream::deletedMark);
    }
    return table;
}

QByteArray dbfBytes(const LocalTable& table, const std::vector<int>& records, const std::vector<int>& fields)
{
    std::vector<TableField> declared;
    declared.reserve(fields.size());
    for (const int field : fields)
        declared.push_back(asDbaseField(table, records, field));
    makeNamesUnique(declared, longestName);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    DbfStream stream{buffer, declared};
    TableRecord values;
    for (const int record : records) {
        values.clear();
        for (const int field : fields)
            values.push_back(table.value(record, field));
        QByteArray raw = stream.encode(values);
        if (table.isDeleted(record))
            raw.front() = DbfStream::deletedMark;
        // recordCount() is one past the last record's number, so each write appends.
        stream.write(stream.recordCount(), std::move(raw));
    }
    // The header with the final count reaches the buffer only here, so data() must come after.
    stream.finish();
    return buffer.data();
}

} // namespace vardel
