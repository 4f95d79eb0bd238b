/*
 * Hands out numbers for the formats that pivot tables use and later writes those formats into the
 * styles part. Equal formats share a number, and entries are only ever appended, so a number once
 * given stays valid. addTo must therefore run after the last request for a number.
 */
#include "platform/office/pivot/pivot_styles.h"

#include "platform/office/pivot/part_writer.h"

namespace vardel {
namespace {

// The formats of cells are numbered from 164 up, one for each different format of a column.
constexpr int firstNumberFormatId = 300;

template <typename Entry>
int positionIn(QList<Entry>& entries, const Entry& entry)
{
    if (!entries.contains(entry))
        entries << entry;
    return static_cast<int>(entries.indexOf(entry));
}

} // namespace

int PivotStyles::numberFormatId(const QString& numberFormat)
{
    // An empty format is 0, the general one. The first two different formats get 300 and 301, and
    // asking for the first again gives 300.
    return numberFormat.isEmpty() ? 0 : firstNumberFormatId + positionIn(m_numberFormats, numberFormat);
}

int PivotStyles::differentialId(const PivotFormat& format)
{
    // Indexed by the value of Alignment, so the order must match that enumeration.
    static constexpr std::array alignments{"general", "left", "center", "right"};
    PartWriter part;
    // The file format prescribes the order of these children: font, numFmt, fill, alignment.
    part.element("dxf", {}, [&] {
        if (format.invisible)
            part.element("font", {}, [&] { part.element("color", {{"rgb", "FFFFFFFF"}}); });
        if (!format.numberFormat.isEmpty())
            part.element("numFmt", {{"numFmtId", numberFormatId(format.numberFormat)},
                                    {"formatCode", format.numberFormat}});
        if (format.invisible)
            part.element("fill", {}, [&] { part.element("patternFill", {{"patternType", "none"}}); });
        if (format.alignment != Alignment::General)
            part.element("alignment",
                         {{"horizontal", alignments[static_cast<std::size_t>(format.alignment)]}});
    });
    // The XML text itself is the key: two formats that write the same element get one position.
    return positionIn(m_differentials, part.xml());
}

void PivotStyles::addTo(QByteArray& styles) const
{
    if (!m_numberFormats.isEmpty()) {
        // The list, when the cells have one, stands right before the fonts.
        const qsizetype end = styles.indexOf("<fonts");
        const qsizetype start = styles.contains("<numFmts") ? styles.indexOf("<numFmts") : end;
        QByteArray entries = styles.mid(start, end - start).replace("</numFmts>", "");
        // Cuts off the opening tag of an existing list. Without a list, entries is empty, indexOf
        // gives -1 and nothing is removed.
        entries.remove(0, entries.indexOf('>') + 1);

        PartWriter added;
        for (qsizetype index = 0; index < m_numberFormats.size(); ++index)
            added.element("numFmt", {{"numFmtId", firstNumberFormatId + index},
                                     {"formatCode", m_numberFormats[index]}});
        entries += added.xml();
        // The count covers old and new entries: two formats of cells and one added here give 3.
        styles.replace(start, end - start,
                       "<numFmts count=\"" + QByteArray::number(entries.count("<numFmt ")) + "\">" + entries +
                           "</numFmts>");
    }
    // The positions from differentialId count from 0, so the entries take the place of an empty
    // list.
    styles.replace("<dxfs count=\"0\"/>", "<dxfs count=\"" + QByteArray::number(m_differentials.size()) +
                                              "\">" + m_differentials.join() + "</dxfs>");
}

} // namespace vardel
