#include "support/printers.h"
#include "support/sandbox.h"
#include "support/test_database.h"
#include "support/tools.h"
#include "support/virtual_display.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gmock/gmock.h>

namespace vardel::test {
namespace {

/// The real program on a real X server, worked through the server's keyboard.
class Executable : public testing::Test {
protected:
    Executable()
    {
        sandbox.setVariable("DISPLAY", display.name());
        sandbox.setVariable("QT_QPA_PLATFORM", "xcb");
        // On an X server Qt looks for the accessibility bus, and that library never frees its tables.
        writeFile("known-leaks", "leak:libdbus-1.so\n");
        sandbox.setVariable("LSAN_OPTIONS", "suppressions=known-leaks");
        program.setProcessChannelMode(QProcess::ForwardedChannels);
    }

    template <typename Condition>
    static bool eventually(Condition condition)
    {
        for (const QDeadlineTimer deadline{120'000}; !deadline.hasExpired(); QThread::msleep(20)) {
            if (condition())
                return true;
        }
        return false;
    }
    static QString focusedWindow()
    {
        return runTool("xdotool", {"getwindowfocus", "getwindowname"}).output.trimmed();
    }
    static void press(const QString& keys)
    {
        EXPECT_EQ(runTool("xdotool", ("key " + keys).split(u' ')).status, 0);
    }
    /// As a fast typist or a double tap: no time between the keys.
    static void pressWithoutPause(const QString& keys)
    {
        EXPECT_EQ(runTool("xdotool", ("key --delay 0 " + keys).split(u' ')).status, 0);
    }
    /// A person looks at what the screen shows before deciding.
    static void look() { QThread::msleep(600); }

    void start(const char* executable)
    {
        program.start(executable, {"-style"});
        ASSERT_TRUE(eventually([] { return focusedWindow() == "Produccion"; }));
    }
    std::optional<int> exitStatus()
    {
        const bool ended = program.state() == QProcess::NotRunning || program.waitForFinished(120'000);
        return ended && program.exitStatus() == QProcess::NormalExit ? std::optional{program.exitCode()}
                                                                     : std::nullopt;
    }

    VirtualDisplay display;
    Sandbox sandbox;
    TestDatabase database;
    QProcess program;
};

TEST_F(Executable, ClearsABindingByKeyboardAndLeavesItCommitted)
{
    start(VARDEL_PROGRAM);
    look();
    press("Down 1");
    look();
    press("Return");
    EXPECT_TRUE(eventually(
        [this] { return database.value("SELECT WkstUsua FROM LOGIN WHERE LogiWkSt = 'CAJA2'") == 0; }));
    press("Escape");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(database.lines("SELECT UsuaWkSt FROM USUARI WHERE UsuaCod IN (2, 3) ORDER BY UsuaCod"),
              (QStringList{"CAJA1", ""}));
}

TEST_F(Executable, ASecondEnterTypedAheadDoesNotChooseInTheListThatTheFirstOpens)
{
    start(VARDEL_PROGRAM);
    look();
    press("Down 2");
    look();
    pressWithoutPause("Return Return");
    look();
    press("Escape");
    look();
    press("Escape");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(database.value("SELECT UsuaWkSt FROM USUARI WHERE UsuaCod = 3"), "CAJA2");
}

TEST_F(Executable, TheSecondBuildEndsCleanlyOnSigterm)
{
    writeFile(database.odbcIni(), readFile(database.odbcIni()).replace("[zerader2]", "[other]"));
    start(VARDEL_ROZAVEV_PROGRAM);
    program.terminate();
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Executable, AnUnknownDataSourceIsTheFatalAbort)
{
    sandbox.setVariable("VARDEL_DATA_SOURCE", "nowhere");
    program.start(VARDEL_PROGRAM, {});
    ASSERT_TRUE(eventually([] { return !focusedWindow().isEmpty(); }));
    EXPECT_NE(focusedWindow(), "Produccion");
    press("Return");
    EXPECT_EQ(exitStatus(), 1);
}

TEST_F(Executable, WithoutADisplayItSaysSo)
{
    const ToolResult result =
        runTool("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM", VARDEL_PROGRAM});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors.toStdString(), testing::HasSubstr("DISPLAY"));
}

} // namespace
} // namespace vardel::test
