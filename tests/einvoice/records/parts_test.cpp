#include "einvoice/records/classes.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel::records {
namespace {

/// Which of the seven kinds of a CFE have been made.
std::vector<bool> kindsMade(const dgi_CFEDefType& cfe)
{
    return {cfe.etck.held() != nullptr,   cfe.efact.held() != nullptr,    cfe.efact_exp.held() != nullptr,
            cfe.erem.held() != nullptr,   cfe.erem_exp.held() != nullptr, cfe.eresg.held() != nullptr,
            cfe.eboleta.held() != nullptr};
}

const std::vector<bool> onlyTheTicket{true, false, false, false, false, false, false};

TEST(RecordParts, AreMadeOnlyWhenReachedForAChange)
{
    const test::Sandbox sandbox;
    test::writeFile("ticket.xml", "<CFE version=\"1.0\"><eTck><Encabezado><IdDoc><Nro>7</Nro></IdDoc>"
                                  "</Encabezado></eTck></CFE>");
    dgi_CFEDefType cfe;
    EXPECT_EQ(kindsMade(cfe), std::vector<bool>(7, false));
    ASSERT_EQ(cfe.FromXml("ticket.xml"), XmlFile::Read);
    EXPECT_EQ(kindsMade(cfe), onlyTheTicket);
    EXPECT_EQ(cfe.etck->encabezado->totales.held(), nullptr);

    // Neither looking, nor writing, copying or cloning makes the others.
    const dgi_CFEDefType& seen = cfe;
    EXPECT_EQ(seen.efact->encabezado->iddoc->nro, 0);
    EXPECT_TRUE(seen.efact->esNulo());
    EXPECT_FALSE(cfe.esNulo());
    const QByteArray written = cfe.toXml();
    dgi_CFEDefType copied;
    cfe.CopyTo(copied);
    const dgi_CFEDefType copy = cfe;
    const auto cloned = cfe.clone();
    for (const dgi_CFEDefType* record : std::initializer_list<const dgi_CFEDefType*>{
             &cfe, &copied, &copy, static_cast<const dgi_CFEDefType*>(cloned.get())}) {
        EXPECT_EQ(kindsMade(*record), onlyTheTicket);
        EXPECT_EQ(record->toXml(), written);
    }
    EXPECT_EQ(copy.etck->_xmlname, "eTck");
}

TEST(RecordParts, OneNotMadeCountsAsAnEmptyOne)
{
    dgi_CFEDefType target;
    auto& invoice = *target.efact;
    invoice.tmstfirma = "2024-03-15T08:30:05-03:00";
    invoice.detalle->items.add().nomitem = "Yerba";

    // Its texts are copied as empty ones, and the items of the target stay.
    dgi_CFEDefType{}.CopyTo(target);
    EXPECT_EQ(invoice.tmstfirma, "");
    EXPECT_EQ(invoice.detalle->items.count(), 1);

    // Assigned, or cleared, the part that was made stays where it was.
    invoice.tmstfirma = "x";
    target = dgi_CFEDefType{};
    EXPECT_EQ(&*target.efact, &invoice);
    EXPECT_TRUE(target.esNulo());
    invoice.tmstfirma = "y";
    target.Clear();
    EXPECT_EQ(&*target.efact, &invoice);
    EXPECT_EQ(invoice.tmstfirma, "");

    // A part takes a record's values under its own name.
    dgi_CFEDefTypeeFact values;
    values.tmstfirma = "z";
    target.efact = values;
    EXPECT_EQ(invoice.tmstfirma, "z");
    EXPECT_EQ(invoice._xmlname, "eFact");
}

} // namespace
} // namespace vardel::records
