/*
 * Drives the audit panel with keys, clicks and typed text, then checks the screen, the AUDITO
 * table and the file a purge writes. WithAudit adds the same helpers to two consoles, so that the
 * filters and the basic purge run on both engines and the rest on one. The expected counts rest on
 * the trail of user 2, which starts with 324 rows.
 */
#include "audit/audit_panel.h"
#include "support/console.h"
#include "support/on_both_engines.h"

#include <QFile>

namespace vardel::test {
namespace {

template <typename Base>
class WithAudit : public Base {
protected:
    void openTrail(int user)
    {
        // The base depends on the template parameter, so its members are found only through
        // `this`.
        this->open([this, user] { waudito(this->app, user); });
    }
    // Counted from the test's own clock, not from the machine's.
    QString daysAgo(int days) const { return this->now.date().addDays(-days).toString("dd/MM/yyyy"); }
    Value rowsInTrail() { return this->database.value("SELECT count(*) FROM AUDITO WHERE UsuaCod = 2"); }
};

class AuditFilters : public WithAudit<ConsoleOnBothEngines> {};
RUN_ON_BOTH_ENGINES(AuditFilters);
using AuditPanel = WithAudit<Console>;

TEST_P(AuditFilters, EachNarrowsEveryRowAndThePrefixesMindCase)
{
    openTrail(2);
    EXPECT_EQ(focus(), "fromDate");
    EXPECT_EQ(rows(), list());
    EXPECT_EQ(messageLine(), "");
    // The typed % lets the prefix match anywhere, as the name stands in the middle of the text.
    fillIn({daysAgo(5), "14", "", "%Muñoz"});
    const QString event = "|14:45:02|CAJA1|Anuló una factura del cliente Muñoz Hnos.";
    EXPECT_EQ(rows(), list(daysAgo(5) + event, daysAgo(0) + event));
    EXPECT_EQ(text("auditedName"), "MARÍA");

    // The second case changes only the capitals of the workstation, the third writes the text in
    // capitals.
    for (const auto& [workstation, beginning, found] :
         {std::tuple{"CAJ", "Cierre", 2}, {"caj", "Cierre", 0}, {"CAJA_", "CIERRE", 0}}) {
        click("workstationPrefix");
        fillIn({workstation, beginning});
        EXPECT_EQ(rows().size(), found) << workstation;
    }
    EXPECT_EQ(messageLine(), "No hay registros que cumplan la condición");
}

TEST_P(AuditFilters, ThePurgeMovesOldRowsToTheFileAndTheListIsReadAgain)
{
    openTrail(2);
    press("F5 F9");
    EXPECT_EQ(text("CW402V15") + text("CW402V22"), daysAgo(7) + "No");
    press("Tab Up Return");
    EXPECT_EQ(form() + box(), "CW399");
    EXPECT_EQ(rows().size(), 8);
    EXPECT_EQ(rowsInTrail(), 8);
    // User 2 lost 324 - 8 = 316 rows, and the file holds eight times as many, for the purge is not
    // limited to that user. With the header that makes 2529 lines.
    EXPECT_EQ(readFile("AUDITO.TXT").count("\r\n"), 1 + 8 * (324 - 8));
}

TEST_F(AuditPanel, PagesAsTheUserMovesAndF6KeepsThePlace)
{
    openTrail(2);
    press("Ctrl+Home");
    EXPECT_EQ(rows().size(), 14);
    press("PgDown PgDown F8 F6");
    // Rows count from 0, so this is the last of two pages of 14.
    EXPECT_EQ(currentRow(), 27);
    press("Tab");
    EXPECT_EQ(focus(), "CW399S35") << "Confirmar hands the focus back";
    now = now.addDays(1);
    press("F5");
    EXPECT_EQ(currentRow(), 0);
    EXPECT_EQ(text("date"), now.toString("dd/MM/yy"));
    press("Ctrl+End");
    EXPECT_EQ(rows().size(), 324);
}

TEST_F(AuditPanel, OnlyTheSupervisorReachesThePurge)
{
    for (const int user : {0, 2}) {
        logOn(user);
        openTrail(2);
        EXPECT_EQ(isShown("Eliminar"), user == 0);
        press("F9");
        EXPECT_EQ(answer(), "Sólo el Supervisor Puede Borrar la Auditoría");
        press("Esc");
    }
}

TEST_F(AuditPanel, ThePurgeNeedsSiAndADateWithinItsWindow)
{
    openTrail(2);
    const auto purge = [this](const QString& date, const char* keys) {
        click("Eliminar");
        press("Delete");
        fillIn({date});
        press(keys);
    };
    // An answer left at No, a date too recent, one too old and none at all. With the purges
    // accepted below, these fix the window's edges: 1 and 199 days ago are in, 0 and 200 are out.
    const std::pair<QString, const char*> refused[] = {
        {daysAgo(7), "Alt+C"}, {daysAgo(0), "Up Tab"}, {daysAgo(200), "Up Tab"}, {"", "Up Tab"}};
    for (const auto& [date, keys] : refused) {
        purge(date, keys);
        EXPECT_EQ(boxTitle(), "Borrar Auditoría");
        EXPECT_EQ(answer(), "Borrado Cancelado");
    }
    purge(daysAgo(7), "Up Esc");
    // Neither the four refusals nor the Esc may have begun a file.
    EXPECT_FALSE(QFile::exists("AUDITO.TXT"));

    purge(daysAgo(199), "Up Tab");
    EXPECT_EQ(rowsInTrail(), 160);
    purge(daysAgo(1), "Up Tab");
    EXPECT_EQ(rowsInTrail(), 4);
}

} // namespace
} // namespace vardel::test
