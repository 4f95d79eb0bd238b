/*
 * Tests the collections inside records: removing, growing, copying from record to record and the
 * class check on adding. Two helpers turn a string of letters into a collection and back, so that
 * a test can state a whole collection, gaps included, as one short string. Places count from 1.
 */
#include "einvoice/records/class_table.h"
#include "einvoice/records/classes.h"
#include "platform/values/error.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace vardel::records {
namespace {

/// Ranges with the series given, a letter each.
RsmnRsmnData summaryOf(const QString& series)
{
    RsmnRsmnData summary;
    for (const QChar letter : series)
        summary.rngdocsutil.add().serie = letter;
    return summary;
}

/// A letter for each place, "-" for an emptied one.
QString seriesOf(const RsmnRsmnData& summary)
{
    QString series;
    for (int index = 1; index <= summary.rngdocsutil.count(); ++index)
        series += summary.rngdocsutil.Item(index) ? summary.rngdocsutil.Item(index)->serie : "-";
    return series;
}

TEST(RecordCollections, RemovingEmptiesAPlaceAndGivesUpOnlyTheLast)
{
    RsmnRsmnData summary = summaryOf("ABC");
    auto& ranges = summary.rngdocsutil;
    // Place 2 becomes null and keeps its number, so "C" stays at 3 and the count stays 3.
    ranges.remove(2);
    EXPECT_EQ(seriesOf(summary), "A-C");
    // Without an argument the last place goes altogether. The gap at 2 is then the last one, and
    // it stays.
    ranges.remove();
    EXPECT_EQ(seriesOf(summary), "A-");
    EXPECT_EQ(ranges.toString(), "<RDU_Item>\n<Serie>A</Serie>\n</RDU_Item>\n");
    ranges.remove(1);
    EXPECT_EQ(seriesOf(summary), "--");
    // The wrapper is written although both of its places are empty.
    EXPECT_EQ(summary.toString(), "<RsmnData>\n<RngDocsUtil></RngDocsUtil>\n</RsmnData>\n");

    ranges.clear();
    // After `clear` even 1 lies outside, and such places must be ignored on removal and give null
    // when asked for.
    for (const int outside : {-1, 0, 1}) {
        ranges.remove(outside);
        EXPECT_EQ(ranges.Item(outside), nullptr);
    }
    EXPECT_TRUE(ranges.esNulo());
}

TEST(RecordCollections, AnEntryStaysValidWhileTheCollectionGrows)
{
    eFactDetalle detail;
    const dgi_Item_Det_Fact& first = detail.items.add();
    // Two thousand more entries follow, so storage that moved its entries while growing would
    // break the address held in `first`.
    for (int line = 2; line <= 2001; ++line)
        detail.items.add().nrolindet = line;
    EXPECT_EQ(detail.items.Item(1), &first);
    EXPECT_EQ(detail.items.Item(2001)->nrolindet, 2001);
}

TEST(RecordCollections, CopiedRecordsGoAfterThoseOfTheTarget)
{
    RsmnRsmnData source = summaryOf("ABC");
    source.rngdocsutil.remove(2);

    RsmnRsmnData filled = summaryOf("XY");
    RsmnRsmnData empty;
    const RsmnRsmnData exactCopy = source;
    source.CopyTo(filled);
    // An empty target gets the gap as well, but behind the entries: "A-C" arrives as "AC-".
    source.CopyTo(empty);
    source.rngdocsutil.Item(1)->serie = "Z";
    // Copying to itself appends the entries held at the start, Z and C, and must not run on into
    // those it adds.
    source.CopyTo(source);

    EXPECT_EQ(seriesOf(filled), "XYAC");
    EXPECT_EQ(seriesOf(empty), "AC-");
    EXPECT_EQ(seriesOf(exactCopy), "A-C");
    EXPECT_EQ(seriesOf(source), "Z-CZC");
}

TEST(RecordCollections, CopiedValuesKeepTheirPlaces)
{
    dgi_Emisor source;
    for (const char* number : {"1", "2", "3"})
        source.telefonos.add(number);
    source.telefonos.remove(2);
    dgi_Emisor target;
    target.telefonos.add("8");
    target.telefonos.add("9");

    // Place by place, "1" replaces "8", the gap at 2 leaves "9" alone, and "3" is appended.
    source.CopyTo(target);

    EXPECT_EQ(target.telefonos.toString(),
              "<Telefono>1</Telefono>\n<Telefono>9</Telefono>\n<Telefono>3</Telefono>\n");
}

TEST(RecordCollections, ARecordOfAnotherClassIsRefused)
{
    eRemDetalle detail;
    detail.items.add(createRecord("dgi_item_rem"));
    EXPECT_THROW(detail.items.add(createRecord("dgi_Item_Resg")), Error);
    EXPECT_THROW(detail.items.add(createRecord("no such class")), Error);
    EXPECT_THROW(eResgDetalle{}.CopyTo(detail), Error);
    // None of the three refusals may leave a trace behind.
    EXPECT_EQ(detail.items.count(), 1);
}

} // namespace
} // namespace vardel::records
