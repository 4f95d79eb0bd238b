/*
 * Chooses the writer for a file type by its exact name. Except for DBF, the writer builds the
 * whole file in memory before the target is replaced, so an Error while building leaves it
 * untouched.
 */
#include "platform/tables/export/export_file.h"

#include "platform/host/files.h"
#include "platform/tables/dbf_file.h"
#include "platform/tables/export/excel_files.h"
#include "platform/tables/export/lotus_files.h"
#include "platform/tables/export/text_files.h"
#include "platform/values/error.h"

#include <map>

namespace vardel {

void exportFile(const Extract& extract, const QString& type, const QString& path)
{
    static const std::map<QString, QByteArray (*)(const Extract&)> writers{
        {"XLS", excel2File},
        {"XL5", excel5File},
        {"WK1", wk1File},
        {"WKS", wksFile},
        {"TXT", [](const Extract& rows) { return delimitedFile(rows, '\t'); }},
        {"TXB", [](const Extract& rows) { return delimitedFile(rows, ' '); }},
        {"DAT", fixedWidthFile},
        {"RTF", rtfFile},
    };
    // DBF goes another way: writeDbf takes the path itself, and the table with the field numbers
    // rather than an extract.
    if (type == "DBF")
        return writeDbf(extract.table(), path, extract.fieldNumbers());
    const auto writer = writers.find(type);
    if (writer == writers.end())
        throw Error(QString("No se conoce el formato de exportación \"%1\".").arg(type));
    replaceFile(path, writer->second(extract));
}

} // namespace vardel
