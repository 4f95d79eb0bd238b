#include "einvoice/records/classes.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vardel::records;

/// A file of the fuzzer's own. It need not outlast a power cut, so it is written the quick way.
QString fileWith(const QString& name, QByteArrayView bytes)
{
    static const QTemporaryDir folder;
    QFile file{folder.filePath(name)};
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
    return file.fileName();
}

/// Whatever is read must survive being written, read again and cloned.
template <typename Class>
void check(const QString& path)
{
    Class record;
    if (record.FromXml(path) != XmlFile::Read) {
        if (!record.esNulo())
            std::abort();
        return;
    }
    const QByteArray written = record.toXml();
    Class again;
    if (again.FromXml(fileWith("written.xml", written)) != XmlFile::Read || again.toXml() != written ||
        record.clone()->toXml() != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fileWith("input.xml", {data, static_cast<qsizetype>(size)});
    check<dgi_EnvioCFE>(path);
    check<ReporteDefType>(path);
    check<dgiACKCFEdefType>(path);
    check<dgi_SignatureType>(path);
    return 0;
}
