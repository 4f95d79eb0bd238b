/*
 * Drives the shared progress window through free functions and reads the outcome from its child
 * widgets, found by object name. Both tests call newBar first, since barra() and the setters work
 * on the window it prepares.
 */
#include "lib/widgets/progress_window.h"

#include "platform/values/error.h"
#include "support/recorded_messages.h"

#include <QLabel>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

TEST(ProgressWindow, AppearsAtZeroAndKeepsItsValueInRange)
{
    RecordedMessages shown;
    int repaints = 0;
    shown.whileWaiting = [&] { ++repaints; };
    auto mainWindow = std::make_unique<QMainWindow>();
    mainWindow->show();
    newBar();
    const auto* bar = barra().findChild<QProgressBar*>("barra");

    setMax(0);
    EXPECT_EQ(bar->maximum(), 1);
    setMax(20);
    setVal(5);
    EXPECT_FALSE(barra().isVisible());
    // The 5 set before did not show the window. A 0 does, and the bar draws it as 1, its lowest
    // value.
    setVal(0);
    EXPECT_TRUE(barra().isVisible());
    EXPECT_EQ(bar->value(), 1);
    setVal(21);
    EXPECT_EQ(bar->value(), 20);
    // Two repaints for three values: the 5 went to a window that was not yet shown.
    EXPECT_EQ(repaints, 2);
    hideBar();
    EXPECT_FALSE(barra().isVisible());

    // With the main window gone, setting the title is refused with an Error.
    mainWindow.reset();
    EXPECT_THROW(setTitle("Cierre"), Error);
}

TEST(ProgressWindow, DrawsItsTitleBarSoThatNoButtonsAreAdded)
{
    newBar();
    const Qt::WindowFlags flags = barra().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint)) << "a window manager would add its own buttons";
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;

    const auto* caption = barra().findChild<QLabel*>("caption");
    EXPECT_EQ(caption->text(), "Form1");
    setTitle("Exportando");
    EXPECT_EQ(barra().windowTitle() + "|" + caption->text(), "Exportando|Exportando");
}

} // namespace
} // namespace vardel::test
