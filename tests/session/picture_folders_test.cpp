#include "session/picture_folders.h"

#include "platform/host/paths.h"
#include "platform/host/settings.h"
#include "session_fixture.h"
#include "support/sandbox.h"

#include <QDir>

namespace vardel::test {
namespace {

class PictureFolders : public SessionFixture {};
RUN_ON_BOTH_ENGINES(PictureFolders);

TEST_P(PictureFolders, EachKindTakesTheWorkstationsFolderElseItsBranchs)
{
    database.run(R"(UPDATE LOGIN SET WkStFPerPa = '  D:\FOTOS ' WHERE LogiWkSt = 'POCITOS1')");
    database.run(R"(UPDATE LOGIN SET WkStFProPa = 'P:\', WkstDGIPat = 'e:/dgi' WHERE LogiWkSt = 'POCITOS2')");
    database.run(R"(UPDATE SUCU SET SucuFPerPa = 'F:\PER', SucuFProPa = 'F:\IMG\', SucuDGIPat = 'F:\DGI' )"
                 "WHERE SucuCod = 2");
    const struct {
        const char* workstation;
        const char* kind;
        QString folder;
    } cases[] = {
        {"POCITOS1", "FOTOPER", R"(D:\FOTOS\FOTOPER\)"},
        {"POCITOS1", "FOTOPRO", R"(F:\IMG\FOTOPRO\)"},
        {"POCITOS1", "EFACTUR", R"(F:\DGI\EFACTUR\)"},
        {"POCITOS2", "FOTOPER", R"(F:\PER\FOTOPER\)"},
        {"POCITOS2", "FOTOPRO", R"(P:\FOTOPRO\)"},
        {"POCITOS2", "EFACTUR", R"(e:/dgi\EFACTUR\)"},
        {"POCITOS2", "fotopro", R"(\fotopro\)"},
        {"PIRIA1", "FOTOPRO", R"(\FOTOPRO\)"},
        {"NUEVA", "FOTOPRO", R"(\FOTOPRO\)"},
    };
    for (const auto& each : cases) {
        app.identity.workstation = each.workstation;
        EXPECT_EQ(ppathimag(app, each.kind), each.folder) << each.workstation;
    }
}

TEST_P(PictureFolders, ALogoIsLookedForInThisWorkstationsFolderByExtension)
{
    const Sandbox sandbox;
    const QString folder = R"(C:\VARDEL\FOTOPRO\)";
    for (const char* file : {"logo5.gif", "LOGO5.JPG", "logo2.bmp", "logo2.jpg", "logo4.gif", "logo0.bmp"})
        writeFile(folder + file, "picture");

    const std::pair<int, QString> cases[] = {
        {5, "logo5.jpg"}, {2, "logo2.bmp"}, {4, "logo4.gif"}, {3, "none.bmp"}, {0, "none.bmp"}};
    for (const auto& [branch, file] : cases) {
        const BranchLogo logo = pbscofs(app, branch);
        EXPECT_EQ(logo.path, folder + file);
        EXPECT_EQ(logo.found, file != "none.bmp") << branch;
    }
}

TEST_P(PictureFolders, WithoutAFolderTheLogoIsAtTheRootOfTheCurrentDrive)
{
    const Sandbox sandbox;
    app.identity.workstation = "PIRIA1";
    const QString drive = settings::drivesRoot() + "/d";
    writeFile(drive + "/FotoPro/Logo7.bmp", "picture");
    QDir{}.mkpath(drive + "/Vardel");
    ASSERT_TRUE(QDir::setCurrent(drive + "/Vardel"));

    const BranchLogo logo = pbscofs(app, 7);
    EXPECT_TRUE(logo.found);
    EXPECT_EQ(logo.path, R"(\FOTOPRO\logo7.bmp)");
    EXPECT_EQ(hostPath(logo.path), drive + "/FotoPro/Logo7.bmp");
}

} // namespace
} // namespace vardel::test
