#pragma once

#include <QStringList>

#include <vector>

// Other programs' readings of the files that ours writes. They work in the current folder, a Sandbox.

namespace vardel::test {

/// Has LibreOffice convert the files, in one run since it is slow to start, and gives the folder of the
/// results.
QString convertWithLibreOffice(const QStringList& files, const QString& target);

// A sheet is one text for each row: the cells as they show, parted by "|", texts in double quotes.

/// LibreOffice's reading of one sheet of each file; sheets count from 1, and 0 stands for all of them.
/// Sheets come in the order of their files, and then of their names.
std::vector<QStringList> sheetsByLibreOffice(const QStringList& files, int sheet = 1);

/// Gnumeric's reading of the first sheet, with every formula calculated anew. Texts are not quoted, numbers
/// come without their format and dates as year/month/day.
QStringList sheetByGnumeric(const QString& file);

} // namespace vardel::test
