/*
 * Checks an RTF file's name and converts it to a PDF in a fixed folder.
 */
#include "lib/system/rtf_to_pdf.h"

#include "lib/system/file_names.h"
#include "platform/host/paths.h"
#include "platform/office/pdf_conversion.h"
#include "platform/values/text.h"

#include <QDir>

namespace vardel {

QString xrtf2pdf(const QString& rtfFile)
{
    QString source = lowerCase(trimBlanks(rtfFile));
    // May also put the current folder before the name in source, so the conversion below works on
    // the completed path.
    if (!ChkParms(source))
        return {};
    const QString pdf = R"(c:\windows\temp\)" + withoutExtension(ownName(source)) + ".pdf";
    return convertToPdf(hostPath(source), hostPath(pdf)) ? pdf : QString{};
}

bool ChkParms(QString& rtfFile)
{
    if (!rtfFile.endsWith(".rtf", Qt::CaseInsensitive))
        return false;
    if (folderPart(rtfFile).isEmpty())
        rtfFile.prepend(QDir::currentPath() + u'\\');
    return fileExists(rtfFile);
}

} // namespace vardel
