#pragma once

#include <QString>

namespace vardel {

/// Sends the work cursor where the format code says, whatever the code's case:
///
///     PRN   to the printer that the user chooses
///     SCR   to a read-only window, and waits until it is closed
///     MSE   to a new workbook (see toExcel); `fileName` names its sheet
///     XL5   (also for an empty code), XLS, WK1, WKS, DBF, TXT, TXB, DAT, RTF: to the file `fileName`
///
/// `fieldList`, names separated by commas, chooses the fields and their order; a workbook always has all.
/// A failure raises an Error and leaves an existing file as it was.
void xexport(const QString& fileName, const QString& format, const QString& fieldList = {});

} // namespace vardel
