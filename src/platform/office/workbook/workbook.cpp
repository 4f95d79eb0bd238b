/*
 * Names the sheets of a workbook and turns it into a file. save has the sheets written first, then
 * reopens the file as a package to check it and add any pivot tables. show saves into a file that
 * claimNewFile has just created, and removes it again unless openDocument takes it.
 */
#include "platform/office/workbook/workbook.h"

#include "platform/host/failure_reasons.h"
#include "platform/host/paths.h"
#include "platform/host/programs.h"
#include "platform/office/pivot/pivot_parts.h"
#include "platform/office/workbook/xlsx_package.h"
#include "platform/office/workbook/xlsx_sheets.h"
#include "platform/values/error.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

namespace vardel {
namespace {

bool isSheetName(const QString& name)
{
    // The characters are refused anywhere, the apostrophe only at either end, and History or
    // Historial only as the whole name: "History 2" passes.
    static const QRegularExpression refused{R"([\[\]:*?/\\\x00-\x1f]|^'|'$|^Histor(y|ial)$)",
                                            QRegularExpression::CaseInsensitiveOption};
    constexpr int maxLength = 31;
    return !name.trimmed().isEmpty() && name.size() <= maxLength && !name.contains(refused);
}

/// Earlier workbooks are left alone: the user may still have them open, or have saved changes in them.
QString claimNewFile()
{
    const QString folder = privateTempFolder();
    for (int number = 1;; ++number) {
        QFile file{folder + QString("/Libro%1.xlsx").arg(number)};
        errno = 0;
        // NewOnly tests and creates in one step, so two running programs cannot claim the same
        // name.
        if (file.open(QIODevice::NewOnly))
            return file.fileName();
        // Kept at once, since exists() may change errno.
        const int reason = errno;
        // A file that exists means only that the name is taken. Any other failure would repeat for
        // every number, and the loop would never end.
        if (!file.exists())
            throw Error(QString("No se puede crear el archivo %1: %2.")
                            .arg(file.fileName(), fileReason(file, reason)));
    }
}

} // namespace

Worksheet& Workbook::addSheetInFront()
{
    QString name;
    // A renamed sheet may already hold the counted name, so counting goes on to a free one.
    for (auto number = m_sheets.size() + 1; name.isEmpty() || hasSheet(name); ++number)
        name = QString("Hoja%1").arg(number);
    return m_sheets.emplace_front(name);
}

void Workbook::renameSheet(Worksheet& sheet, const QString& name)
{
    if (isSheetName(name) && !hasSheet(name))
        sheet.m_name = name;
}

bool Workbook::hasSheet(const QString& name) const
{
    return std::any_of(m_sheets.begin(), m_sheets.end(), [&](const Worksheet& sheet) {
        return sheet.name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

void Workbook::save(const QString& file) const
{
    writeXlsxSheets(*this, file);
    XlsxPackage package{file};
    package.checkComplete();
    if (!m_pivotTables.empty())
        addPivotParts(*this, package);
    package.commit();
}

bool Workbook::show() const
{
    const QString file = claimNewFile();
    // Also runs when save raises an Error.
    auto discard = qScopeGuard([&] { QFile::remove(file); });
    save(file);
    if (!openDocument(file))
        return false;
    discard.dismiss();
    return true;
}

} // namespace vardel
