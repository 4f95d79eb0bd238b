/*
 * Provokes failures of writing with real limits, permissions and a full device, and compares the
 * whole Spanish message of the resulting Error. Most cases go through writeFailure(), which turns
 * the exception into text. The resource limits belong to the whole process, so the objects that
 * set them live in the smallest possible scope. The messages show names as they are spelled on the
 * disk, even when the caller spelled them otherwise.
 */
#include "platform/host/files.h"
#include "platform/host/journal_file.h"
#include "platform/host/settings.h"
#include "platform/values/error.h"
#include "support/file_size_limit.h"
#include "support/sandbox.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

namespace vardel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file can be opened: every descriptor that a new one could take is above the limit.
class NoMoreOpenFiles {
public:
    NoMoreOpenFiles()
    {
        getrlimit(RLIMIT_NOFILE, &m_usual);
        // Only the soft limit drops to 0. The hard limit stays, because a process without
        // privileges could not raise it again and the destructor could not restore the usual
        // value.
        const rlimit none{0, m_usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoMoreOpenFiles() { setrlimit(RLIMIT_NOFILE, &m_usual); }
    Q_DISABLE_COPY_MOVE(NoMoreOpenFiles)

private:
    rlimit m_usual{};
};

/// The message of the Error that writing `path` raises.
QString writeFailure(const QString& path, const QByteArray& bytes = "datos")
{
    try {
        replaceFile(path, bytes);
    } catch (const Error& error) {
        return error.message();
    }
    // A write that succeeds gives a text that equals none of the expected messages, so a missing
    // Error shows as a mismatch.
    return "written";
}

TEST(FailureReasons, AFileThatCannotBeWrittenIsNamedAsOnTheDiskWithTheReasonInSpanish)
{
    const test::Sandbox sandbox;
    // This makes a folder called Ventas.txt, so that writing a file of that name meets a folder.
    QDir{}.mkpath("Informes/Ventas.txt");
    test::writeFile("Informes/lista", "x");
    test::writeFile(settings::drivesRoot() + "/d/Datos/x", "x");
    // Linux file systems usually take names of up to 255 bytes, so 300 letters are too many.
    const QString tooLong = QString(300, u'n');
    // Parts that exist take the spelling of the disk and the others stay as given: DATOS becomes
    // Datos, while FALTA, which does not exist, is left alone.
    const std::pair<QString, QString> cases[] = {
        {R"(INFORMES\VENTAS.TXT)", R"(Informes\Ventas.txt: Es una carpeta.)"},
        {R"(informes\lista\nueva.txt)",
         R"(Informes\lista\nueva.txt: Una parte del nombre no es una carpeta.)"},
        {R"(D:\DATOS\FALTA\nueva.txt)", R"(D:\Datos\FALTA\nueva.txt: No existe el archivo o la carpeta.)"},
        {tooLong, tooLong + ": El nombre es demasiado largo."},
    };
    for (const auto& [path, ending] : cases)
        EXPECT_EQ(writeFailure(path), "No se pudo escribir el archivo " + ending);
}

TEST(FailureReasons, ADiskThatFillsOrAProgramOutOfFilesIsToldSo)
{
    const test::Sandbox sandbox;
    {
        const test::FileSizeLimit limit{1'000};
        EXPECT_EQ(writeFailure("grande.txt", QByteArray(5'000, 'x')),
                  "No se pudo escribir el archivo grande.txt: El archivo es demasiado grande.");
    }
    {
        // The message is kept outside the block so that it is compared after the limit is lifted,
        // when the test framework can open files again.
        QString failure;
        {
            const NoMoreOpenFiles limit;
            failure = writeFailure("otro.txt");
        }
        EXPECT_EQ(failure, "No se pudo escribir el archivo otro.txt: Hay demasiados archivos abiertos.");
    }
    // Each write to /dev/full fails for want of space. The link gives that device an ordinary
    // name, which is then found in spite of the capitals in LLENO.TXT.
    QFile::link("/dev/full", "lleno.txt");
    EXPECT_THAT(
        [] { JournalFile("LLENO.TXT", "Encabezado\r\n").append("linea\r\n"); },
        ThrowsMessage<Error>("No se puede escribir el archivo lleno.txt: No queda espacio en el disco."));
}

TEST(FailureReasons, AFolderThatRefusesTheUser)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "Permissions do not hold for root.";
    const test::Sandbox sandbox;
    QDir{}.mkdir("cerrada");
    // Without the right to write, the folder can still be entered and listed, but no file can be
    // created in it.
    QFile::setPermissions("cerrada", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(writeFailure(R"(cerrada\a.txt)"),
              R"(No se pudo escribir el archivo cerrada\a.txt: Acceso denegado.)");
}

} // namespace
} // namespace vardel
