#include "session/login.h"

#include "session_fixture.h"

namespace vardel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Login : public SessionFixture {};
RUN_ON_BOTH_ENGINES(Login);

TEST_P(Login, AKnownMachineGetsTheUserAndNothingElseChanges)
{
    const QStringList users = allUsers();
    plogin(app, 2);
    EXPECT_THAT(workstationsOf(2), ElementsAre("CAJA1", "CAJA2"));
    EXPECT_EQ(allUsers(), users);
    EXPECT_THAT(shown.boxes, IsEmpty());
}

TEST_P(Login, AnUnknownMachineIsRegisteredAndTheWindowsNameIsKept)
{
    app.identity.workstation = "PORTATIL-DE-ANA";
    plogin(app, 5);
    EXPECT_THAT(database.lines("SELECT * FROM LOGIN WHERE LogiWkSt = 'PORTATIL-D'"),
                ElementsAre("PORTATIL-D|DETECTADA POR ZELV|5|1||0|0||0|0||||||0|"));
    EXPECT_THAT(database.lines("SELECT UsuaWkSt, UsuaDefSuc, UsuaWNom FROM USUARI WHERE UsuaCod = 5"),
                ElementsAre("|1|lfernandez"));
}

TEST_P(Login, NoMachineIsRegisteredWithoutAUserOrAName)
{
    const QStringList workstations = allWorkstations();
    app.identity.workstation = "NUEVA";
    plogin(app, 0);
    app.identity.workstation = "";
    plogin(app, 5);
    EXPECT_EQ(allWorkstations(), workstations);
    EXPECT_EQ(bindingOf(5), "");
}

TEST_P(Login, TheCodePassedMovesToTheWindowsUsersWorkstation)
{
    useWindowsUserMode();
    database.run("UPDATE LOGIN SET WkstUsua = 1 WHERE LogiWkSt IN ('TALLER', 'PIRIA1')");
    const QStringList users = allUsers();
    plogin(app, 1);
    EXPECT_THAT(workstationsOf(1), ElementsAre("CAJA1"));
    EXPECT_EQ(allUsers(), users);
    EXPECT_THAT(shown.boxes, IsEmpty());
}

TEST_P(Login, EachUserOfTheNameWithoutAWorkstationPicksOneAndTheLastIsBound)
{
    useWindowsUserMode();
    database.run("UPDATE USUARI SET UsuaWNom = 'mperez' WHERE UsuaCod IN (10, 11)");
    list.choices = {"TALLER    ", "PIRIA1    "};
    list.whileOpen = [&] {
        EXPECT_EQ(shown.boxes.size(), 3 - list.choices.size());
        app.db.commit(); // As the list's "Agregar" would.
    };
    plogin(app, 1);
    EXPECT_EQ(shown.boxTexts(), QStringList(2, "Debe Seleccionar el nombre de su puesto Windows"));
    EXPECT_EQ(bindingOf(10), "TALLER");
    EXPECT_EQ(bindingOf(11), "PIRIA1");
    EXPECT_THAT(workstationsOf(1), ElementsAre("PIRIA1"));
}

TEST_P(Login, LeavingTheListBindsTheUserNowhere)
{
    useWindowsUserMode();
    app.identity.user = "vcabrera";
    list.choices = {std::nullopt};
    plogin(app, 3);
    EXPECT_EQ(bindingOf(10), "");
    EXPECT_THAT(workstationsOf(3), IsEmpty());
}

TEST_P(Login, AnUnknownOrEmptyWindowsNameChangesNothing)
{
    useWindowsUserMode();
    const QStringList before = allUsers() + allWorkstations();
    for (const char* name : {"intruso", ""}) {
        app.identity.user = name;
        plogin(app, 3);
    }
    EXPECT_EQ(shown.boxTexts(), QStringList(2, "Usuario Windows no Encontrado"));
    EXPECT_EQ(allUsers() + allWorkstations(), before);
}

TEST_P(Login, AMachineRegisteredMeanwhileByAnotherProgramIsWaitedForAndLeftAlone)
{
    Database other{database.connectionString()};
    other.execute({"register", "INSERT INTO [LOGIN] ([LogiWkSt], [WkStDesc]) VALUES ('NUEVA', 'SUYA')"});
    shown.whileWaiting = [&] { other.commit(); };
    app.identity.workstation = "NUEVA";
    plogin(app, 5);
    EXPECT_EQ(database.value("SELECT WkStDesc FROM LOGIN WHERE LogiWkSt = 'NUEVA'"), "SUYA");
    EXPECT_EQ(bindingOf(5), "");
    EXPECT_THAT(shown.boxes, IsEmpty());
}

} // namespace
} // namespace vardel::test
