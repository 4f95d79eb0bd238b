#pragma once

#include "platform/office/pivot/pivot_table.h"

namespace vardel {

/// The number formats and differential formats that pivot tables refer to by number.
class PivotStyles {
public:
    int numberFormatId(const QString& numberFormat);
    int differentialId(const PivotFormat& format);

    /// Adds them to a styles part as libxlsxwriter writes it.
    void addTo(QByteArray& styles) const;

private:
    QStringList m_numberFormats;
    QByteArrayList m_differentials;
};

} // namespace vardel
