/*
 * Opens each screen of EveryScreen, puts its window through what a desktop can do to it, and
 * checks that it looks as it did. The readings taken before the first of these steps are the
 * measure for all later ones.
 */
#include "support/console.h"
#include "support/every_screen.h"

#include <QApplication>
#include <QLineEdit>

namespace vardel::test {
namespace {

/// Types a character where the focus takes one, so that the screen holds input that nobody has confirmed.
void typeSomethingUnconfirmed(ScreenDriver& driver)
{
    const bool takesTyping = driver.inspect([](MainWindow& window) {
        // With no focus widget the cast gives null and nothing is typed.
        const auto* field = qobject_cast<const QLineEdit*>(window.focusWidget());
        return field && !field->isReadOnly() && !QApplication::activePopupWidget() &&
               !QApplication::activeModalWidget();
    });
    if (takesTyping)
        driver.type("1");
}

TEST_F(Console, EveryScreenComesBackAsItWasFromWhatTheDesktopDoesToTheWindow)
{
    const EveryScreen every{*this};
    for (const auto& [screen, program, steps] : every.list()) {
        SCOPED_TRACE(screen);
        open(program);
        if (steps)
            steps();
        typeSomethingUnconfirmed(*this);
        const QStringList shown = appearance();
        const QStringList measured = appearance(true);
        const QStringList cut = cutControls(true);
        ASSERT_FALSE(shown.isEmpty()) << screen;

        // Three rounds, so that a small shift that adds up each time is caught.
        for (int time = 1; time <= 3; ++time) {
            minimiseAndRestore();
            EXPECT_EQ(appearance(true), measured)
                << screen << ", minimised and restored " << time << " times";
        }
        minimiseAndRestore(true);
        EXPECT_EQ(appearance(true), measured) << screen << ", its box or dialog minimised and restored";
        maximiseAndRestore();
        EXPECT_EQ(appearance(true), measured) << screen << ", maximised and restored";
        // At these sizes only appearance() is compared; appearance(true) waits until
        // restoreWindow.
        for (const QSize size : {QSize{640, 480}, QSize{800, 600}, QSize{1280, 900}, QSize{731, 517}}) {
            resizeWindow(size);
            EXPECT_EQ(appearance(), shown) << screen << " at " << size.width() << "x" << size.height();
        }
        restoreWindow();
        EXPECT_EQ(appearance(true), measured) << screen << ", resized and back";
        EXPECT_EQ(cutControls(true), cut) << screen << ", resized and back";

        // Five Esc at most, so a screen that will not close fails the assertion below instead of
        // looping for ever.
        for (int tries = 0; !hasReturned() && tries < 5; ++tries)
            press("Esc");
        ASSERT_TRUE(hasReturned()) << screen;
    }
}

} // namespace
} // namespace vardel::test
