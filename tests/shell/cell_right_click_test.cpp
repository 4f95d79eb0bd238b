/*
 * Right-clicks grid cells that do not yet hold the focus, in the main panel and in the steps grid,
 * and checks that one click both takes the focus there and opens the menu or the calculator
 * belonging to that cell. Each table row gives a program, an optional preparation and a cell. One
 * loop runs them all and backs out with Esc, so that the next case starts with nothing open.
 */
#include "shell/main_panel.h"
#include "support/console.h"

#include <QApplication>
#include <QMenu>

namespace vardel::test {
namespace {

/// What a right click has opened in front of the screen: "menu", the picker's name, or nothing.
QString popUpInFront(ScreenDriver& driver)
{
    return driver.inspect([](MainWindow&) {
        const QWidget* popUp = QApplication::activePopupWidget();
        // The type decides before the name, so a QMenu gives "menu" whatever it is called. The
        // null string for no popup compares equal to "".
        return !popUp ? QString{} : qobject_cast<const QMenu*>(popUp) ? QString{"menu"} : popUp->objectName();
    });
}

TEST_F(Console, OneRightClickOnACellWithoutTheFocusTakesItThereAndOpensWhatTheCellOpens)
{
    const auto clickOn = [this](const char* control) { return [this, control] { click(control); }; };
    const auto keys = [this](const char* keys) { return [this, keys] { press(keys); }; };
    const auto mainPanel = [this] { runMainPanel(app); };
    const auto steps = [this] { screens.tescala(2); };
    const struct {
        const char* where;
        Command program;
        Command before;
        int row;
        int column;
        const char* editor;
        const char* opens;
    } cases[] = {
        {"Op. of another row", mainPanel, {}, 1, 0, "CW2546S30V35", "menu"},
        {"Op. from a filter", mainPanel, clickOn("CW2546V15"), 2, 0, "CW2546S30V35", "menu"},
        {"the steps grid from the header", steps, {}, 0, 1, "CT527S29A3247", "calculator"},
        {"the steps grid from a key typed, which loads its rows", [this] { screens.tescala(0); },
         [this] { type("2"); }, 0, 1, "CT527S29A3247", "calculator"},
        {"another cell of the steps grid", steps, keys("Tab Tab Tab Tab Tab"), 1, 2, "CT527S29A3268",
         "calculator"},
    };
    for (const auto& [where, program, before, row, column, editor, opens] : cases) {
        open(program);
        if (before)
            before();
        // If the focus and row were in place beforehand, a click that moved nothing would pass.
        ASSERT_FALSE(focus() == editor && currentRow() == row) << where << ": the cell has the focus already";
        clickCell(row, column, Qt::RightButton);
        EXPECT_EQ(popUpInFront(*this), opens) << where;
        press("Esc");
        EXPECT_EQ(popUpInFront(*this), "") << where;
        EXPECT_EQ(focus(), editor) << where;
        EXPECT_EQ(currentRow(), row) << where;
        // The bound makes a screen that will not close fail below instead of looping forever.
        for (int tries = 0; !hasReturned() && tries < 5; ++tries)
            press("Esc");
        ASSERT_TRUE(hasReturned()) << where;
    }
}

} // namespace
} // namespace vardel::test
