/*
 * Changes parts inside a saved workbook, which is a zip archive. edit, add and relate gather new
 * contents in m_changed, and the file itself stays as it was until commit writes them all. commit
 * has to be the last call, since it gives up the archive.
 */
#include "platform/office/workbook/xlsx_package.h"

#include "platform/values/c_handle.h"

#include <QDir>
#include <QFileInfo>

#include <zip.h>

namespace vardel {
namespace {

// The root needs a closing tag of its own, because appendToRoot inserts before the last "</".
constexpr auto noRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"></Relationships>";

// Tells whether a part was cut short. The search starts at 1 to skip the XML declaration; if the
// next tag is "<worksheet xmlns=...", the part must end with "</worksheet>". With no second tag,
// name is 0 and the part fails.
bool endsWithItsRoot(const QByteArray& xml)
{
    const qsizetype name = xml.indexOf('<', 1) + 1;
    const QByteArray root = xml.mid(name, xml.indexOf(' ', name) - name);
    return name > 0 && QByteArrayView{xml}.trimmed().endsWith("</" + root + '>');
}

} // namespace

Error workbookNotSaved(const QString& file)
{
    return Error(
        QString("No se pudo guardar el libro %1. Verifique que haya espacio en el disco.").arg(file));
}

XlsxPackage::XlsxPackage(const QString& file)
    : m_file(file), m_archive(zip_open(QFile::encodeName(file).constData(), 0, nullptr), zip_discard)
{
    if (!m_archive)
        throw workbookNotSaved(m_file);
}

void XlsxPackage::checkComplete() const
{
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_archive.get(), 0); ++index) {
        if (!endsWithItsRoot(read(zip_get_name(m_archive.get(), index, 0))))
            throw workbookNotSaved(m_file);
    }
}

// Reads what the archive holds, not the changes gathered in m_changed.
QByteArray XlsxPackage::read(const QString& part) const
{
    zip_stat_t entry;
    if (zip_stat(m_archive.get(), qUtf8Printable(part), 0, &entry) != 0)
        throw workbookNotSaved(m_file);
    const CHandle<zip_file_t, zip_fclose> stream{zip_fopen_index(m_archive.get(), entry.index, 0)};
    QByteArray bytes(static_cast<qsizetype>(entry.size), Qt::Uninitialized);
    if (!stream || zip_fread(stream.get(), bytes.data(), entry.size) != bytes.size())
        throw workbookNotSaved(m_file);
    return bytes;
}

QByteArray& XlsxPackage::edit(const QString& part)
{
    if (!m_changed.contains(part))
        m_changed.emplace(part, read(part));
    return m_changed[part];
}

void XlsxPackage::add(const QString& part, const QByteArray& kind, QByteArray xml)
{
    m_changed[part] = std::move(xml);
    appendToRoot(edit("[Content_Types].xml"),
                 "<Override PartName=\"/" + part.toUtf8() +
                     "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml." + kind +
                     "+xml\"/>");
}

QByteArray XlsxPackage::relate(const QString& from, const QString& to, const QByteArray& kind)
{
    const QFileInfo source{from};
    // "xl/workbook.xml" has its list in "xl/_rels/workbook.xml.rels".
    const QString list = source.path() + "/_rels/" + source.fileName() + ".rels";
    // try_emplace keeps a list begun by an earlier call, whose relationships would otherwise be
    // lost.
    if (zip_name_locate(m_archive.get(), qUtf8Printable(list), 0) < 0)
        m_changed.try_emplace(list, noRelationships);
    QByteArray& relationships = edit(list);

    // The space after the tag name keeps the root, "<Relationships", out of the count.
    const QByteArray id = "rId" + QByteArray::number(relationships.count("<Relationship ") + 1);
    // The leading slashes make both paths absolute. From "xl/worksheets/sheet1.xml" to
    // "xl/pivotTables/pivotTable1.xml" the target is "../pivotTables/pivotTable1.xml".
    const QString target = QDir{u'/' + source.path()}.relativeFilePath(u'/' + to);
    appendToRoot(relationships,
                 "<Relationship Id=\"" + id +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + kind +
                     "\" Target=\"" + target.toUtf8() + "\"/>");
    return id;
}

void XlsxPackage::commit()
{
    for (const auto& [part, xml] : m_changed) {
        // The final 0 leaves the bytes with m_changed, which must stay unaltered until zip_close
        // has read them.
        CHandle<zip_source_t, zip_source_free> source{
            zip_source_buffer(m_archive.get(), xml.constData(), xml.size(), 0)};
        if (!source ||
            zip_file_add(m_archive.get(), qUtf8Printable(part), source.get(), ZIP_FL_OVERWRITE) < 0)
            throw workbookNotSaved(m_file);
        static_cast<void>(source.release()); // The archive owns it now.
    }
    // A failed zip_close leaves the archive open, so the handle still discards it. After success
    // it is already freed, and must be released.
    if (zip_close(m_archive.get()) != 0)
        throw workbookNotSaved(m_file);
    static_cast<void>(m_archive.release());
}

void appendToRoot(QByteArray& part, const QByteArray& xml)
{
    part.insert(part.lastIndexOf("</"), xml);
}

} // namespace vardel
