/*
 * Checks how Windows paths are mapped to the host's files, and how libraries, the user's identity
 * and other programs are reached. The path tests build folders below settings::drivesRoot(), where
 * a drive is a folder with a one-letter name, and compare the result of hostPath() or shownPath()
 * with the spelling on the disk. Some of them depend on the working directory or on the age of a
 * folder, so the order of their steps matters. The program tests install small shell scripts and
 * look at what these leave behind.
 */
#include "platform/host/identity.h"
#include "platform/host/library_on_demand.h"
#include "platform/host/paths.h"
#include "platform/host/programs.h"
#include "platform/host/settings.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace vardel {
namespace {

TEST(HostPath, MapsWindowsFormsAndFindsNamesWhateverTheirCase)
{
    const test::Sandbox sandbox;
    const QString drives = settings::drivesRoot();
    test::writeFile(drives + "/d/Fotos/Año.bmp", "x");
    test::writeFile("Datos/lista.txt", "x");
    // A name in plain letters can be the spelling of one that is not: the Kelvin sign is a capital k.
    test::writeFile(QString::fromUtf16(u"Datos/\u212Aelvin.txt"), "x");
    // Two files whose names differ only in case exist side by side, so a request that matches
    // neither exactly has to choose between them.
    for (const char* spelling : {"Datos/hoja.txt", "Datos/HOJA.txt"})
        ASSERT_TRUE(QFile{spelling}.open(QIODevice::WriteOnly));
    // Steps upwards stop at the root of the drive, so d:\..\..\x is x on drive d. A digit is no
    // drive letter, so 1:\a becomes a relative path. Only the whole name Temp leads to the private
    // folder: Temporal, which merely begins the same way, stays on drive c.
    const std::pair<QString, QString> cases[] = {
        {R"(D:\FOTOS\AÑO.BMP)", drives + "/d/Fotos/Año.bmp"},
        {R"(d:\fotos\NUEVO.TXT)", drives + "/d/Fotos/NUEVO.TXT"},
        {R"(d:\..\..\x)", drives + "/d/x"},
        {R"(\\srv\pub\a)", drives + "/unc/srv/pub/a"},
        {R"(C:\Windows\Temp\a.pdf)", privateTempFolder() + "/a.pdf"},
        {R"(c:\WINDOWS\TEMP)", privateTempFolder()},
        {R"(C:\Windows\Temporal\a.pdf)", drives + "/c/Windows/Temporal/a.pdf"},
        {R"(1:\a)", "1:/a"},
        {R"(DATOS\LISTA.TXT)", "Datos/lista.txt"},
        {R"(DATOS\kelvin.TXT)", QString::fromUtf16(u"Datos/\u212Aelvin.txt")},
        // Of two spellings, the first in the order of character codes.
        {R"(DATOS\Hoja.TXT)", "Datos/HOJA.txt"},
        {sandbox.path("datos").toUpper(), sandbox.path("Datos")},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(hostPath(path), expected);
}

TEST(HostPath, FindsWhatAFolderHoldsNowAfterItWasReadBefore)
{
    const test::Sandbox sandbox;
    test::writeFile("Fotos/Logo.bmp", "x");
    struct stat before {};
    const auto folderTimes = [&before] { ASSERT_EQ(stat("Fotos", &before), 0); };
    // Only a folder that has not changed for some seconds is read once and kept.
    for (folderTimes(); std::time(nullptr) < before.st_ctim.tv_sec + 5; folderTimes())
        QThread::msleep(200);
    EXPECT_EQ(hostPath(R"(FOTOS\LOGO.BMP)"), "Fotos/Logo.bmp");
    // The folder is looked up before the new file exists, so an answer kept from this moment would
    // be wrong after the next step.
    EXPECT_EQ(hostPath(R"(FOTOS\NUEVO.BMP)"), "Fotos/NUEVO.BMP");

    // Also when the folder is given back the time of its last change afterwards.
    test::writeFile("Fotos/Nuevo.bmp", "x");
    // Setting the times back restores the modification time but moves the status change time to
    // now. Comparing modification times alone would miss the new file.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, "Fotos", times, 0), 0);
    EXPECT_EQ(hostPath(R"(FOTOS\NUEVO.BMP)"), "Fotos/Nuevo.bmp");
    // A rename must be noticed in both directions: the old name is no longer found and comes back
    // as given, and the new one is found.
    ASSERT_TRUE(QFile::rename("Fotos/Nuevo.bmp", "Fotos/Otro.bmp"));
    EXPECT_EQ(hostPath(R"(FOTOS\NUEVO.BMP)"), "Fotos/NUEVO.BMP");
    EXPECT_EQ(hostPath(R"(FOTOS\OTRO.BMP)"), "Fotos/Otro.bmp");
}

TEST(LibraryOnDemand, AMissingLibraryOrFunctionIsAnErrorOnlyWhenUsed)
{
    // The object is made outside the expectation, so an error raised by merely naming a missing
    // library would fail the test.
    LibraryOnDemand missing{"libvardel-missing.so.1"};
    EXPECT_THROW(missing.function("anything"), Error);
    LibraryOnDemand math{"libm.so.6"};
    using Cosine = double (*)(double);
    // The function comes back without its real type, so the caller must cast it to the right
    // signature. The cosine of 0 is exactly 1, which allows an exact comparison.
    EXPECT_EQ(reinterpret_cast<Cosine>(math.function("cos"))(0), 1);
    EXPECT_THROW(math.function("vardel_missing"), Error);
}

TEST(HostPath, APathWithoutADriveIsOnTheDriveOfTheWorkingDirectory)
{
    const test::Sandbox sandbox;
    const QString drives = settings::drivesRoot();
    test::writeFile(drives + "/c/FotoPro/Logo7.bmp", "x");
    QDir{}.mkpath(drives + "/d/Trabajo/Hoy");
    QDir{}.mkpath(drives + "/dd");
    // The Kelvin sign is not the k of drive K.
    const QString kelvin = drives + QString::fromUtf16(u"/\u212A");
    QDir{}.mkpath(kelvin);
    // A path that starts with one backslash takes its drive from the working directory, and drive
    // c serves when that directory is on none. The folder dd and the Kelvin sign are not drives,
    // so both lead to c. From drive d the same path stays on d, where FOTOPRO does not exist and
    // keeps its given spelling.
    const struct {
        QString workingDirectory;
        QString path;
        QString expected;
    } cases[] = {
        {sandbox.path(), R"(\FOTOPRO\LOGO7.BMP)", drives + "/c/FotoPro/Logo7.bmp"},
        {drives, R"(\FOTOPRO\logo7.bmp)", drives + "/c/FotoPro/Logo7.bmp"},
        {drives + "/dd", R"(\FOTOPRO\logo7.bmp)", drives + "/c/FotoPro/Logo7.bmp"},
        {kelvin, R"(\FOTOPRO\logo7.bmp)", drives + "/c/FotoPro/Logo7.bmp"},
        {drives + "/d/Trabajo/Hoy", R"(\FOTOPRO\logo7.bmp)", drives + "/d/FOTOPRO/logo7.bmp"},
        {drives + "/d/Trabajo/Hoy", R"(\trabajo\..\..\..\x)", drives + "/d/x"},
        {drives + "/d/Trabajo/Hoy", R"(\Windows\Temp\a.pdf)", drives + "/d/Windows/Temp/a.pdf"},
        {sandbox.path(), R"(\Windows\Temp\a.pdf)", privateTempFolder() + "/a.pdf"},
        {sandbox.path(), R"(\..\..\etc\passwd)", drives + "/c/etc/passwd"},
        {drives + "/d/Trabajo", R"(\\srv\pub\a)", drives + "/unc/srv/pub/a"},
        {drives + "/d/Trabajo", "/etc/passwd", "/etc/passwd"},
        {drives + "/d/Trabajo", R"(FOTOPRO\x)", "FOTOPRO/x"},
    };
    for (const auto& each : cases) {
        // The working directory is an input of hostPath() here, so it has to be set before each
        // call.
        ASSERT_TRUE(QDir::setCurrent(each.workingDirectory));
        EXPECT_EQ(hostPath(each.path), each.expected)
            << each.path.toStdString() << " in " << each.workingDirectory.toStdString();
    }
}

TEST(HostPath, AMessageNamesAPathAsItIsOnTheDiskOrAsGiven)
{
    const test::Sandbox sandbox;
    test::writeFile(settings::drivesRoot() + "/d/Fotos/Año.bmp", "x");
    test::writeFile("Datos/lista.txt", "x");
    for (const char* spelling : {"Datos/hoja.txt", "Datos/HOJA.txt"})
        ASSERT_TRUE(QFile{spelling}.open(QIODevice::WriteOnly));
    // The drive letter keeps the case it was given, and so do the parts from the first missing one
    // on: d:\FOTOS\NUEVO\X.TXT changes only in Fotos. A path in the Windows temporary folder is
    // shown as given, without revealing the host folder behind it.
    const std::pair<QString, QString> cases[] = {
        {R"(D:\FOTOS\AÑO.BMP)", R"(D:\Fotos\Año.bmp)"},
        {R"(d:\FOTOS\NUEVO\X.TXT)", R"(d:\Fotos\NUEVO\X.TXT)"},
        {R"(DATOS\LISTA.TXT)", R"(Datos\lista.txt)"},
        {sandbox.path("DATOS/OTRA.TXT"), sandbox.path("Datos/OTRA.TXT")},
        {R"(C:\WINDOWS\TEMP\a.pdf)", R"(C:\WINDOWS\TEMP\a.pdf)"},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(shownPath(path), shown);
}

TEST(HostPath, RefusesATemporaryFolderThatOthersCanEnter)
{
    const test::Sandbox sandbox;
    const QString folder = privateTempFolder();
    // The first call has already accepted the folder. The second must look at its permissions
    // again, since they can change while the program runs.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOther);
    EXPECT_THROW(privateTempFolder(), Error);
}

TEST(HostPath, AMissingTemporaryFolderGivesWayToTheSystems)
{
    test::Sandbox sandbox;
    sandbox.setVariable("TMPDIR", sandbox.path("missing"));
    // Only the parent is compared, because the private folder is one step below /tmp.
    EXPECT_EQ(QFileInfo{privateTempFolder()}.path(), "/tmp");
}

TEST(Identity, TakesTheUserFromTheAccountDatabase)
{
    test::Sandbox sandbox;
    // Both variables name somebody else, so an answer taken from the environment would differ from
    // that of the id tool.
    sandbox.setVariable("USER", "impostor");
    sandbox.setVariable("LOGNAME", "impostor");
    EXPECT_EQ(Identity::ofThisMachine().user.toUtf8(), test::runTool("id", {"-un"}).output.trimmed());
}

TEST(Programs, PassArgumentsUntouchedAndReportFailures)
{
    test::Sandbox sandbox;
    // The script writes its argument without a line break, so the file can be compared exactly.
    // Its status 3 shows that a program's own failure is passed on as a number, unlike a program
    // that gives no status at all.
    sandbox.installProgram("keep", R"(printf %s "$1" > kept; exit 3)");
    // A shell would split this argument at the semicolon and replace $b, so it arrives whole only
    // if no shell reads it.
    EXPECT_EQ(runProgram("keep", {"a; $b"}), 3);
    EXPECT_EQ(test::readFile("kept"), "a; $b");
    EXPECT_EQ(runProgram("no-such-program", {}), std::nullopt);
    // With no time allowed, a program that would sleep for a minute gives no status, just like one
    // that cannot be started.
    EXPECT_EQ(runProgram("sleep", {"60"}, std::chrono::seconds{0}), std::nullopt);
    sandbox.installProgram("xdg-open", "exit 3");
    EXPECT_FALSE(openDocument("kept"));
}

TEST(Programs, OneThatIsEndedTakesItsChildrenWithIt)
{
    test::Sandbox sandbox;
    // The lock belongs to the open file behind descriptor 9, which the background sleep inherits.
    // It is therefore held until the sleep has ended too, not just the launcher. The file started
    // is made after the sleep is launched, so its presence means that there is a child to end.
    sandbox.installProgram("launcher", "exec 9>held; flock 9; sleep 600 & touch started; wait");
    test::RecordedMessages user;
    // Throwing from the waiting hook ends the wait in the middle, once the child exists.
    user.whileWaiting = [] {
        if (fileExists("started"))
            throw ProgramEnd{};
    };
    EXPECT_THROW(runProgram("launcher", {}, std::chrono::minutes{2}), ProgramEnd);
    // The lock can be had within 30 seconds only if the child, which would sleep for 600, is gone.
    EXPECT_EQ(test::runTool("flock", {"--wait", "30", "held", "true"}).status, 0);
}

} // namespace
} // namespace vardel
