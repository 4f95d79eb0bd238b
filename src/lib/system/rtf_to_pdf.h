#pragma once

#include <QString>

namespace vardel {

/// Converts an RTF file to a PDF of the same name, in lower case, in "c:\windows\temp\".
/// Gives the PDF's path; the empty text when nothing was converted.
QString xrtf2pdf(const QString& rtfFile);

/// Whether the name ends in ".rtf" and its file exists. Such a name gets the current folder when it has none.
bool ChkParms(QString& rtfFile);

} // namespace vardel
