#include "session/context.h"

#include "common/columns.h"
#include "lib/text/password_scramble.h"
#include "platform/values/session_settings.h"
#include "session_fixture.h"

namespace vardel::test {
namespace {

class Context : public SessionFixture {
protected:
    QString context()
    {
        const SessionContext found = puspusu(app);
        return QStringList{QString::number(found.userCode), found.userName.trimmed(),
                           found.workstation.trimmed(), QString::number(found.branchCode),
                           found.branchName.trimmed()}
            .join(u'|');
    }
    QString currentUser()
    {
        const CurrentUser user = pgetusua(app);
        return QString::number(user.code) + u'|' + user.name.trimmed();
    }
};
RUN_ON_BOTH_ENGINES(Context);

TEST_P(Context, InWorkstationModeTheMachinesFirstTenCharactersDecide)
{
    EXPECT_EQ(ploginw(app), LoginMode::Workstation);
    app.identity.workstation = "CONTADURIA-PISO2";
    EXPECT_EQ(context(), "4|NÚÑEZ|CONTADURIA|1|CASA CENTRAL");
    EXPECT_EQ(currentUser(), "4|NÚÑEZ");

    app.identity.workstation = "PIRIA1";
    EXPECT_EQ(context(), "0||PIRIA1|4|PIRIÁPOLIS");

    app.identity.workstation = "NUEVA";
    EXPECT_EQ(context(), "0||NUEVA|0|");
    EXPECT_EQ(currentUser(), "0|");
}

TEST_P(Context, InWindowsUserModeTheLastUserOfThatNameDecides)
{
    useWindowsUserMode();
    EXPECT_EQ(ploginw(app), LoginMode::WindowsUser);
    EXPECT_EQ(context(), "2|MARÍA|CAJA1|1|CASA CENTRAL");

    database.run("UPDATE USUARI SET UsuaWNom = 'MPerez', UsuaWkSt = 'PAYSANDU1-LARGO' WHERE UsuaCod = 7");
    database.run("UPDATE USUARI SET UsuaWNom = 'MPEREZ' WHERE UsuaCod = 2");
    EXPECT_EQ(context(), "7|IÑAKI|PAYSANDU1-|3|PAYSANDÚ");
    EXPECT_EQ(currentUser(), "7|IÑAKI");
}

TEST_P(Context, AnUnknownOrUnreadableWindowsNameIsNobody)
{
    useWindowsUserMode();
    const QString tooLong{64, u'x'};
    database.run("UPDATE USUARI SET UsuaWNom = '" + tooLong.left(20) + "' WHERE UsuaCod = 1");
    for (const QString& name : QStringList{"intruso", "", "%", tooLong}) {
        app.identity.user = name;
        EXPECT_EQ(context(), "0|||0|") << name.toStdString();
        EXPECT_EQ(currentUser(), "0|") << name.toStdString();
    }
}

TEST_P(Context, TheTwoTitlesComeFromCompanyZeroAndFromTheLowestCode)
{
    database.run("INSERT INTO EMPRES VALUES (5, 'Cinco'), (3, 'Tres')");
    EXPECT_EQ(pgetnemp(app).trimmed(), "Ferretería El Ñandú S.R.L.");
    EXPECT_EQ(sessionSettings(), decimalPoint);
    EXPECT_EQ(puspusu(app).companyTitle.trimmed(), "Ferretería El Ñandú S.R.L.");
    EXPECT_EQ(sessionSettings(), decimalComma);

    database.run("DELETE FROM EMPRES WHERE Cod_empres = 0");
    EXPECT_EQ(pgetnemp(app).trimmed(), "");
    EXPECT_EQ(puspusu(app).companyTitle.trimmed(), "Tres");
}

TEST_P(Context, AScrambledPasswordSurvivesTheDatabase)
{
    using namespace col;
    const auto read = selectFrom("read", "USUARI", {UsuaPwd}, "WHERE [UsuaCod] = 4");
    EXPECT_EQ(app.db.first(read).value()[UsuaPwd], encripta("NÚÑEZ"));

    // These scramble into the character 0, a line feed, a quote, a backslash and a final blank.
    const QString password = encripta("€Š§ÜABCDE\u00A0");
    app.db.execute(updateOf("write", "USUARI", {UsuaPwd}, {UsuaCod}), {password, 4});
    EXPECT_EQ(app.db.first(read).value()[UsuaPwd], password);
}

} // namespace
} // namespace vardel::test
