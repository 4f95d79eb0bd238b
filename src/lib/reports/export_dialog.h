#pragma once

#include <QString>

namespace vardel {

/// Asks for the file and the format of an export. A `format` that is not empty is preset and cannot be
/// changed. When the dialog is left without confirming, the name is blank and the format is as it was.
void wexpxls(QString& fileName, QString& format);

} // namespace vardel
