#include "platform/tables/dbf_file.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/tables/dbf_format.h"
#include "platform/tables/dbf_stream.h"
#include "platform/values/error.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <cerrno>
#include <numeric>
#include <set>
#include <thread>

namespace vardel {
namespace {

QString tablePath(const QString& path)
{
    return QFileInfo{hostPath(path)}.fileName().contains(u'.') ? path : path + ".dbf";
}

QString identityOf(const QString& path)
{
    return QFileInfo{hostPath(path)}.canonicalFilePath();
}

std::multiset<QString>& openFiles()
{
    // Never destroyed: a table that is itself a static may be closed after it.
    static auto* files = new std::multiset<QString>;
    return *files;
}

std::vector<int> firstNumbers(int count)
{
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// Repeats `take` until it gets the table from whoever is using it.
void waitToTake(const QString& path, std::chrono::milliseconds patience, const std::function<bool()>& take)
{
    constexpr std::chrono::milliseconds pause{50};
    // This program cannot let go of a table while it waits for it.
    const QDeadlineTimer deadline{openFiles().contains(identityOf(path)) ? noPatience : patience};
    while (!take()) {
        if (deadline.hasExpired())
            throw Error(QString("La tabla %1 está en uso.").arg(shownPath(path)));
        messages().keepResponsive();
        std::this_thread::sleep_for(pause);
    }
}

/// Leaves in errno why it failed.
bool openFile(QFile& file, QIODevice::OpenMode mode)
{
    errno = 0;
    return file.open(mode);
}

/// Unbuffered, so that a write fails when it is made and another program's changes are seen.
void open(QFile& file, const QString& path, Sharing sharing, QIODevice::OpenMode mode,
          std::chrono::milliseconds patience = usualPatience)
{
    // Opened anew each time: the other program may have put a new file in the old one's place.
    waitToTake(path, patience, [&] {
        file.close();
        if (!fileExists(path))
            throw Error(QString("No existe la tabla %1.").arg(shownPath(path)));
        file.setFileName(hostPath(path));
        if (!openFile(file, mode | QIODevice::Unbuffered) && !openFile(file, QIODevice::ReadOnly))
            throw Error(
                QString("No se pudo abrir la tabla %1: %2.").arg(shownPath(path), fileReason(file, errno)));
        return holdFile(file, sharing);
    });
}

LocalTable parse(QFile& file, const QString& path)
{
    try {
        return parseDbf(file.readAll());
    } catch (const Error& error) {
        throw Error(QString("No se pudo leer la tabla %1. %2").arg(shownPath(path), error.message()));
    }
}

/// Changes a DBF file in place, and only the bytes concerned: others may be changing the rest.
class DbfStorage : public TableStorage {
public:
    DbfStorage(const QString& path, Sharing sharing) : m_path(path), m_sharing(sharing)
    {
        open(m_file, path, sharing, QIODevice::ReadWrite);
        m_entry = openFiles().insert(identityOf(path));
    }
    ~DbfStorage() override { openFiles().erase(m_entry); }
    Q_DISABLE_COPY_MOVE(DbfStorage)

    LocalTable read() { return parse(m_file, m_path); }

    void append(int record, const TableRecord& values) override
    {
        change([&](DbfStream& stream) {
            if (stream.recordCount() != record || stream.columns().size() != values.size())
                throw Error(QString("Otro programa modificó la tabla %1; ábrala de nuevo.").arg(m_path));
            stream.write(record, stream.encode(values));
        });
    }

    void setValue(int record, int field, const Value& value) override
    {
        change([&](DbfStream& stream) {
            const DbfColumn& column = stream.columns().at(field);
            stream.write(record,
                         stream.read(record).replace(column.offset, column.width, column.encode(value)));
        });
    }

    void setDeleted(int record, bool deleted) override
    {
        change([&](DbfStream& stream) {
            QByteArray bytes = stream.read(record);
            bytes.front() = deleted ? DbfStream::deletedMark : DbfStream::liveMark;
            stream.write(record, bytes);
        });
    }

    void clear() override
    {
        requireExclusive();
        qint64 size = 0;
        change([&](DbfStream& stream) { size = stream.dropRecords(); });
        // The header already says that there are no records; this only gives the space back.
        m_file.resize(size);
    }

    void restructure(const LocalTable& changed) override
    {
        requireExclusive();
        requireWritable();
        // The file is written anew as dBASE III, which would cut another kind off from its memos and indexes.
        if (!DbfStream{m_file}.isPlain())
            throw Error(QString("No se pueden agregar campos a la tabla %1.").arg(shownPath(m_path)));
        replaceFile(m_path, dbfBytes(changed, firstNumbers(changed.recordCount()),
                                     firstNumbers(changed.fieldCount())));
        open(m_file, m_path, m_sharing, QIODevice::ReadWrite);
    }

private:
    template <typename Change>
    void change(const Change& apply)
    {
        requireWritable();
        DbfStream stream{m_file};
        apply(stream);
        stream.finish();
    }

    void requireWritable() const
    {
        if (!m_file.isWritable())
            throw Error(QString("La tabla %1 es de sólo lectura.").arg(m_path));
    }

    void requireExclusive() const
    {
        if (m_sharing != Sharing::Exclusive)
            throw Error(QString("La tabla %1 debe abrirse en modo exclusivo.").arg(m_path));
    }

    QString m_path;
    Sharing m_sharing;
    QFile m_file;
    std::multiset<QString>::iterator m_entry;
};

} // namespace

bool dbfExists(const QString& path)
{
    return fileExists(tablePath(path));
}

LocalTable readDbf(const QString& path, std::chrono::milliseconds patience)
{
    QFile file;
    open(file, tablePath(path), Sharing::Shared, QIODevice::ReadOnly, patience);
    return parse(file, path);
}

LocalTable openDbf(const QString& path, Sharing sharing)
{
    auto storage = std::make_unique<DbfStorage>(tablePath(path), sharing);
    LocalTable table = storage->read();
    table.storeIn(std::move(storage));
    return table;
}

bool dbfIsOpen(const QString& path)
{
    return openFiles().contains(identityOf(tablePath(path)));
}

void writeDbf(const LocalTable& table, const QString& path, const std::vector<int>& fields)
{
    // Whoever has the old file open would go on writing to one that no longer has a name.
    waitToTake(path, usualPatience, [&] { return !isHeld(path, Sharing::Exclusive); });
    replaceFile(path,
                dbfBytes(table, table.order(), fields.empty() ? firstNumbers(table.fieldCount()) : fields));
}

} // namespace vardel
