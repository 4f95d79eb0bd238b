#pragma once

#include <QString>

namespace vardel {

/// Writes the file that goes to the other company: the cover data and first CFE of an envelope file, with
/// an adenda of observations and notes. For "S1.xml" it is "S1AD.xml", in the same folder; for a file in
/// or below a folder ACEPTADS, in the folder that holds that one. Nothing is written for a missing file.
void xAdenda(const QString& envelopeFile, const QString& observations, const QString& notes);

} // namespace vardel
