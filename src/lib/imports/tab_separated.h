#pragma once

#include "platform/values/value.h"

#include <QStringList>

namespace vardel {

/// Splits a text into rows, at CR LF, CR or LF, and those into cells, at every tab. A cell that begins with a
/// double quote may hold tabs, line ends and doubled quotes up to its closing quote; one that has no closing
/// quote is taken as it stands.
class TabSeparatedReader {
public:
    explicit TabSeparatedReader(QString text) : m_text(std::move(text)) {}

    /// No cells once the text has ended.
    QStringList nextRow();

private:
    QString takeQuoted();
    QString takePlain();
    bool take(QChar character);

    QString m_text;
    qsizetype m_at = 0;
};

/// What a spreadsheet makes of a cell's text: a number, a date (day/month/year or year-month-day) with or
/// without its time, or else the text. A lone point or comma marks decimals; 1.234,5 and 1,234.5 both read.
Value cellValue(const QString& cell);

} // namespace vardel
