/*
 * Runs the file functions on Windows paths inside a sandbox, where names match in any case. The
 * tests cover names and directory entries, listing, copying, renaming, files in use, starting
 * programs and temporary files. Success is coded differently by function: copyfile returns 0 for
 * it, while xrename and xShellOpen return 1. Several tests hold a file open, in this process or in
 * another one, since that decides what may be replaced or deleted.
 */
#include "lib/system/directory_listing.h"
#include "lib/system/file_operations.h"
#include "lib/system/file_strings.h"
#include "lib/system/running_program.h"
#include "lib/system/temp_files.h"
#include "platform/host/files.h"
#include "platform/host/paths.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <list>

namespace vardel {
namespace {

using test::readFile;
using test::writeFile;

class Files : public testing::Test {
protected:
    test::Sandbox sandbox;
};

TEST_F(Files, TheProgramNameIsTheFilesOwn)
{
    EXPECT_EQ(getprogramname(R"(C:\APPS\VARDEL.EXE)"), "vardel");
    // The dot belongs to the folder, so it must not be taken for the start of an extension.
    EXPECT_EQ(getprogramname(R"(C:\APPS.V2\VARDEL)"), "vardel");
    EXPECT_EQ(getprogramname(), "lib_tests");
}

TEST_F(Files, TheProgramsDirectoryEntry)
{
    const QString program = R"(C:\Apps\Vardel.exe)";
    EXPECT_EQ(xGetExeDate(program), "");
    // A missing file gives five false cells rather than an empty array.
    EXPECT_EQ(xdir(program).cells(), PlainArray{std::vector<Value>(5, false)});

    writeFile(program, "12345");
    QFile file{hostPath(program)};
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The time is set after the content is written, because writing would change it.
    file.setFileTime({{2015, 3, 5}, {18, 30, 5}}, QFile::FileModificationTime);
    file.setPermissions(QFile::ReadOwner);
    EXPECT_EQ(xGetExeDate(program), "05/03/15 18:30:05");
    EXPECT_EQ(xdir(program).cells(), (PlainArray{{"Vardel.exe", 5, QDate{2015, 3, 5}, "18:30:05", "RA"}}));
}

TEST_F(Files, XadirListsByWindowsPatterns)
{
    // The last name creates a folder called folder.txt, which matches *.txt but must not be
    // listed.
    for (const char* name : {"B.TXT", "a.txt", "a[1].dat", "notes", R"(folder.txt\inner.txt)"})
        writeFile(QString{R"(D:\Data\)"} + name, name);
    writeFile("here.txt", "");
    // As in Windows, *.* also matches a name without a dot. Square brackets stand for themselves,
    // names are sorted without regard to case, and a path that ends in a backslash matches
    // nothing.
    const std::pair<const char*, QStringList> cases[] = {
        {R"(d:\data\*.txt)", {"a.txt", "B.TXT"}},
        {R"(d:\data\*.*)", {"a.txt", "a[1].dat", "B.TXT", "notes"}},
        {R"(d:\data\A[?].dat)", {"a[1].dat"}},
        {R"(d:\missing\*)", {}},
        {R"(d:\data\)", {}},
        {"*", {"here.txt"}},
    };
    for (const auto& [pattern, expected] : cases) {
        // The array starts with one row, so xadir has to enlarge it when it finds more files.
        array listing{1, 4};
        QStringList names;
        for (int row = 1, count = xadir(pattern, listing); row <= count; ++row)
            names << listing.get(row).text();
        EXPECT_EQ(names, expected) << pattern;
    }
}

TEST_F(Files, CopyfileReplacesTheTargetOnlyWhenItCan)
{
    const QByteArray large = QByteArray{"abc"}.repeated(1'000'000);
    writeFile("source", large);
    writeFile(R"(C:\target)", "older");

    EXPECT_EQ(copyfile("missing", R"(C:\target)"), 1);
    // A folder cannot be the source. Both failures leave the older target untouched.
    EXPECT_EQ(copyfile(".", R"(C:\target)"), 1);
    EXPECT_EQ(readFile(R"(C:\target)"), "older");
    EXPECT_EQ(copyfile("source", R"(C:\missing\target)"), 1);
    EXPECT_EQ(copyfile("source", R"(C:\TARGET)"), 0);
    // Compared with EXPECT_TRUE so that a failure does not print three million bytes.
    EXPECT_TRUE(readFile(R"(C:\target)") == large);
}

TEST_F(Files, XrenameSucceedsOnlyByRenaming)
{
    const QString backup = R"(C:\DATA.1\CLIENTES.BAK)";
    writeFile(backup, "older");
    EXPECT_EQ(xrename(R"(C:\DATA.1\CLIENTES.DBF)"), 0);
    // A backup cannot be renamed to itself, and the attempt must not delete it.
    EXPECT_EQ(xrename(backup), 0);
    EXPECT_EQ(readFile(backup), "older");

    for (const char* path : {R"(C:\DATA.1\CLIENTES.DBF)", R"(C:\DATA.1\CLIENTES)"}) {
        // Each file contains its own path, which shows afterwards that it replaced the older
        // backup. The second path has no extension, so the dot in the folder name must not be cut.
        writeFile(path, path);
        EXPECT_EQ(xrename(path), 1);
        EXPECT_FALSE(fileExists(path));
        EXPECT_EQ(readFile(backup), path);
    }
}

TEST_F(Files, AFileInUseIsNotReadReplacedOrRenamed)
{
    writeFile("tabla.dbf", "en uso");
    writeFile("otra.dbf", "otra");
    QFile held{"tabla.dbf"};
    ASSERT_TRUE(held.open(QIODevice::ReadOnly) && holdFile(held, Sharing::Shared));
    // A shared hold still lets others read the file, so copying from it works while replacing,
    // writing and renaming fail. The exclusive hold further down stops reading too.
    EXPECT_EQ(copyfile("tabla.dbf", "copia.dbf"), 0);
    EXPECT_EQ(copyfile("otra.dbf", "tabla.dbf"), 1);
    EXPECT_EQ(WriteFileFromString("tabla.dbf", "x"), 0);
    EXPECT_EQ(xrename("tabla.dbf"), 0);
    EXPECT_EQ(ReadStringfromFile("tabla.dbf"), "en uso");

    ASSERT_TRUE(holdFile(held, Sharing::Exclusive));
    EXPECT_EQ(copyfile("tabla.dbf", "copia.dbf"), 1);
    EXPECT_EQ(ReadStringfromFile("tabla.dbf"), "");
}

TEST_F(Files, RunsCommandsAndOpensExistingFiles)
{
    // The result is read at once, so xrun has to wait until the command has ended.
    xrun("echo one > 'a b.txt' && echo two >> 'a b.txt'");
    EXPECT_EQ(readFile("a b.txt"), "one\ntwo\n");

    // The file gets its final name only when complete, because xShellOpen does not wait and the
    // test polls for that name.
    sandbox.installProgram("xdg-open", R"(printf %s "$1" > opened.part && mv opened.part opened)");
    EXPECT_EQ(xShellOpen("missing.txt"), 0);
    EXPECT_FALSE(fileExists("opened"));
    EXPECT_EQ(xShellOpen("A B.TXT"), 1);
    ASSERT_TRUE(QTest::qWaitFor([] { return fileExists("opened"); }, 60'000));
    // The program receives the name as it is spelled on disk, not as the caller typed it.
    EXPECT_EQ(readFile("opened"), sandbox.path("a b.txt").toUtf8());
}

QString tempName(int serial)
{
    return QString::asprintf(R"(c:\windows\temp\lib_tests-temp-%03d.xls)", serial);
}

TEST_F(Files, ATemporaryFileThatAnotherProgramHoldsIsNeitherReusedNorDeleted)
{
    EXPECT_EQ(getTempFile("xls"), tempName(1));
    const QString foreign = R"(c:\windows\temp\other-temp-001.xls)";
    for (const QString& name : {tempName(1), tempName(2), foreign})
        writeFile(name, "rows");

    QProcess holder;
    // The shell keeps the first file open until its input closes. It prints a word after opening
    // the file, and the test waits for that, so the hold is in place before the next call.
    holder.start("sh", {"-c", R"(exec 3< "$0"; echo holding; read ignored)", hostPath(tempName(1))});
    ASSERT_TRUE(holder.waitForReadyRead(-1));
    // The leftover second file is held by nobody, so it is deleted and its name given out again.
    EXPECT_EQ(getTempFile("xls"), tempName(2));
    EXPECT_TRUE(fileExists(tempName(1)));
    EXPECT_FALSE(fileExists(tempName(2)));

    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(-1));
    // Deletes this program's leftovers and keeps the file whose name begins with another program's
    // name.
    cleanTempFiles();
    EXPECT_FALSE(fileExists(tempName(1)));
    EXPECT_TRUE(fileExists(foreign));
}

TEST_F(Files, TemporaryNamesEndAtOneHundred)
{
    // A list, because a QFile can be neither copied nor moved.
    std::list<QFile> held;
    for (int serial = 1; serial <= 100; ++serial)
        ASSERT_TRUE(held.emplace_back(hostPath(tempName(serial))).open(QIODevice::WriteOnly));
    EXPECT_EQ(getTempFile("xls"), "");
    // Destroying the last QFile closes it, which frees number 100 for use again.
    held.pop_back();
    EXPECT_EQ(getTempFile("xls"), tempName(100));
}

TEST_F(Files, ATemporaryFolderThatOthersCanWriteIsPassedOver)
{
    QFile::setPermissions(privateTempFolder(), QFile::permissions(privateTempFolder()) | QFile::WriteOther);
    EXPECT_EQ(getTempDir(), R"(.\)");
    // Creates drive C, whose root is then preferred to the current folder.
    writeFile(R"(C:\any)", "");
    EXPECT_EQ(getTempDir(), R"(c:\)");
}

} // namespace
} // namespace vardel
