#pragma once

#include "platform/values/error.h"

#include <QByteArray>

#include <map>
#include <memory>

struct zip;

namespace vardel {

Error workbookNotSaved(const QString& file);

/// A saved workbook as the archive of XML parts that it is. Parts are named from the archive's root, as in
/// "xl/workbook.xml". Every failure raises an Error.
class XlsxPackage {
public:
    explicit XlsxPackage(const QString& file);

    /// libxlsxwriter does not notice when a full disk cuts one of its scratch files short, and packs what
    /// there is. This does.
    void checkComplete() const;

    /// An existing part, to be changed in place.
    QByteArray& edit(const QString& part);
    /// `kind` is the part's name in the content types of SpreadsheetML, as in "pivotTable".
    void add(const QString& part, const QByteArray& kind, QByteArray xml);
    /// Makes `from` refer to `to`, and gives the id of the relationship.
    QByteArray relate(const QString& from, const QString& to, const QByteArray& kind);

    /// Writes the changes, if any, to the file.
    void commit();

private:
    QByteArray read(const QString& part) const;

    QString m_file;
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    std::map<QString, QByteArray> m_changed;
};

/// Puts `xml` at the end of the part's root element.
void appendToRoot(QByteArray& part, const QByteArray& xml);

} // namespace vardel
