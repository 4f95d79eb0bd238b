#include "support/printers.h"
#include "support/sandbox.h"
#include "support/test_database.h"
#include "support/tools.h"
#include "support/virtual_display.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPalette>
#include <QThread>

#include <gmock/gmock.h>

namespace vardel::test {
namespace {

/// The real program on a real X server, worked through the server's keyboard.
class Executable : public testing::Test {
protected:
    explicit Executable(Engine engine = Engine::Sqlite) : database(engine)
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
    static void type(const QString& text)
    {
        EXPECT_EQ(runTool("xdotool", {"type", "--delay", "0", text}).status, 0);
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

    VirtualDisplay display{true};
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

TEST_F(Executable, ShowsItsFirstScreenWholeAndWithTheFocus)
{
    start(VARDEL_PROGRAM);
    look();
    const QImage screen = display.picture();
    ASSERT_FALSE(screen.isNull());
    const auto points = [&screen](QColor colour) {
        int count = 0;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x)
                count += screen.pixelColor(x, y) == colour ? 1 : 0;
        }
        return count;
    };
    // The desktop around the panel, and the current row of its grid marked as a selection in use.
    EXPECT_GT(points(QColor{0x8c, 0x9b, 0xab}), screen.width() * screen.height() / 4);
    EXPECT_GT(points(QApplication::palette().color(QPalette::Active, QPalette::Highlight)), 2000);
    press("Escape");
    EXPECT_EQ(exitStatus(), 0);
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

/// The same on PostgreSQL, where another console can save while this one edits.
class ExecutableBeside : public Executable {
protected:
    ExecutableBeside() : Executable(Engine::Postgres) {}
};

TEST_F(ExecutableBeside, AWorkstationOnTheScreenStaysLockedAfterANestedAdd)
{
    const auto description = [this] {
        return database.value("SELECT WkStDesc FROM LOGIN WHERE LogiWkSt = 'CAJA1'").toString().trimmed();
    };
    start(VARDEL_PROGRAM);
    look();
    // Mover, then the list of workstations, a workstation by its key, and a branch added from its field.
    press("Down 2");
    look();
    press("Return");
    look();
    press("F6");
    look();
    type("CAJA1");
    press("Tab");
    look();
    press("Tab");
    look();
    press("F4");
    look();
    press("F6");
    look();
    type("31");
    press("Tab");
    look();
    type("rivera");
    look();
    press("alt+c");
    ASSERT_TRUE(
        eventually([this] { return database.value("SELECT COUNT(*) FROM SUCU WHERE SucuCod = 31") == 1; }));
    look();
    press("Escape");
    look();
    press("Escape");
    look();

    // The branch's commit ended every lock of the connection; the workstation screen took its own back.
    Database other{database.connectionString()};
    const QString lockedRead = "SELECT 1 FROM [LOGIN] WITH (UPDLOCK) WHERE LogiWkSt = 'CAJA1' ";
    Statement probe{other, {"probe", lockedRead, {}, {{"one", SqlType::Int}}}};
    EXPECT_EQ(probe.open({}, LockAction::Off), DbStatus::Locked) << "another console cannot take it";
    probe.close();
    other.commit();
    press("shift+Tab");
    look();
    pressWithoutPause("ctrl+a");
    type("desc a");
    look();
    press("alt+c");
    EXPECT_TRUE(eventually([&] { return description() == "desc a"; }));
    program.terminate();
    EXPECT_EQ(exitStatus(), 0);
}

// The libraries of workbooks, of DBF and Excel 5.0 files and of printing would cost every start their
// loading.
TEST_F(Executable, LoadsNoLibraryThatOnlyLaterWorkNeeds)
{
    start(VARDEL_PROGRAM);
    look();
    const QString maps = readFile(QString("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.contains("/libQt6Widgets."));
    for (const char* library :
         {"/libxlsxwriter.", "/libzip.", "/libgsf-1.", "/libshp.", "/libQt6PrintSupport."})
        EXPECT_FALSE(maps.contains(library)) << library << " is loaded";
    program.terminate();
    EXPECT_EQ(exitStatus(), 0);
}

TEST_F(Executable, LoadsItsPrintingWhenTheUserFirstPrints)
{
    start(VARDEL_PROGRAM);
    look();
    // The grid's own menu, on its header, lists the rows on a printer.
    EXPECT_EQ(runTool("xdotool", {"mousemove", "340", "247", "click", "3"}).status, 0);
    look();
    press("Down Return");
    ASSERT_TRUE(eventually([] { return focusedWindow() == "Imprimir"; }));
    press("Escape");
    ASSERT_TRUE(eventually([] { return focusedWindow() != "Imprimir"; }));
    press("Escape");
    EXPECT_EQ(exitStatus(), 0);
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
