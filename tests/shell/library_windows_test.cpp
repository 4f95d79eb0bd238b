/*
 * Runs a one-field form whose function keys open the library's windows: a row editor, a format
 * editor, a popup menu and a wait window with a progress bar. The tests check that a window takes
 * the keys while it is open and then gives them back to the form, that keys typed by a timer
 * follow the same path, and that ending the program closes the windows still open.
 */
#include "lib/widgets/browse_window.h"
#include "lib/widgets/delayed_keys.h"
#include "lib/widgets/format_editor.h"
#include "lib/widgets/named_menus.h"
#include "lib/widgets/progress_window.h"
#include "lib/widgets/wait_window.h"
#include "platform/forms/form.h"
#include "support/console.h"

#include <QApplication>
#include <QDeadlineTimer>

namespace vardel::test {
namespace {

/// A form with one field, whose keys open the library's windows.
class Tools : public Form {
public:
    // The key commands keep a reference to items, so the table must outlive the form.
    explicit Tools(LocalTable& items)
        : Form({.name = "Tools", .caption = "Herramientas", .program = "Tools", .programField = "Pgmname"})
    {
        frame().addLine("name", {&add<TextField>("name", mask::upper(9))});
        bind(Qt::Key_F6, [&items] { browseAndEdit(items, "Ítems"); });
        bind(Qt::Key_F7, [&items] { xEditFmt("recibo", items); });
        bind(Qt::Key_F8, [] {
            defineMenu("avisos", {{"Avisar", [] { messages().warn("Elegido"); }}});
            xPopUp("avisos");
        });
        bind(Qt::Key_F9, [] {
            const WaitWindow waiting{"Trabajando..."};
            newBar();
            for (const QDeadlineTimer step{200}; !step.hasExpired();)
                setVal(0);
            hideBar();
        });
    }

private:
    void bind(Qt::Key key, Command command)
    {
        // The key's number serves as the name that ties the command to the key.
        define(QString::number(key), std::move(command));
        bindKey(key, QString::number(key));
    }
};

class LibraryWindows : public testing::Test, public ScreenDriver {
protected:
    LibraryWindows()
    {
        items.append({12, "Fecha", "", 8});
        // The format file starts empty, so what is read from it later comes from the test's keys
        // alone.
        writeFile("recibo.fmt", "");
        open([this] { Tools{items}.run(); });
    }

    /// Has the keys typed, and waits until the last of them, a full stop, has reached the form.
    void typeDelayed(const QString& keys)
    {
        std::optional<zelvtimer> timer;
        act([&] { timer.emplace().start(keys + u'.', 1); });
        // Stops early if the keys have closed the form, since the full stop could then no longer
        // arrive.
        for (const QDeadlineTimer limit{30'000}; !limit.hasExpired() && !hasReturned();) {
            if (text("name").contains(u'.'))
                break;
        }
        act([&] { timer.reset(); });
    }

    Sandbox sandbox;
    LocalTable items{{{"codigo", 'N', 3}, {"nombre", 'C', 9}, {"nota", 'C', 9}, {"largo", 'N', 3}}};
};

TEST_F(LibraryWindows, TakeTheKeysWhileOpenAndThenGiveThemBack)
{
    press("F6 Tab");
    type("Día");
    press("Return Esc");
    // The value is padded to the column's 9 characters: "Día" and six spaces.
    EXPECT_EQ(items.value(0, "nombre"), "Día      ");

    press("F7 F4 Return S Esc");
    answer("Sí");
    EXPECT_EQ(readFile("recibo.fmt"), "[12    ]");

    press("F8");
    chooseEntry("Avisar");
    EXPECT_EQ(answer(), "Elegido");

    press("F9");
    type("a");
    EXPECT_EQ(text("name").trimmed(), "A");
}

TEST_F(LibraryWindows, DelayedKeysWaitForTheirTurn)
{
    typeDelayed("a{F7}x{F4}{ENTER}b{CTRL+S}{ESC}b{F9}c{F8}{DNARROW}{ENTER}{ENTER}d");
    EXPECT_EQ(readFile("recibo.fmt"), "x(12    )");
    // The x and the first b went to the windows that F7 opened. The form received only the letters
    // typed between windows.
    EXPECT_EQ(text("name").trimmed(), "ABCD.");
}

TEST_F(LibraryWindows, TheProgramsEndClosesThemAll)
{
    press("F7");
    type("x");
    press("F4");
    // The end is requested with an unsaved x in the format editor, and it must come without a
    // question to answer.
    requestEnd();
    EXPECT_TRUE(hasReturned());
}

} // namespace
} // namespace vardel::test
