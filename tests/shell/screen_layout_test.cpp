/*
 * Checks how the screens look on desktops of given sizes: controls shown whole, scroll bars,
 * selection colours, repainting, icons and alignment. A test that depends on the size first
 * switches the screen, then runs the window's set-up so that the font suits the width, and then
 * opens a program. It reads the window through inspect() and changes it through act(). A program
 * must have returned before the next one is opened, so the loops press Esc and stop the test if it
 * has not.
 */
#include "audit/audit_panel.h"
#include "lib/reports/export_dialog.h"
#include "lib/widgets/browse_window.h"
#include "lib/widgets/format_editor.h"
#include "lib/widgets/progress_window.h"
#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "platform/forms/window/pictures.h"
#include "platform/office/dialogs.h"
#include "shell/main_panel.h"
#include "shell/main_program.h"
#include "support/console.h"
#include "support/every_screen.h"
#include "users/user_transaction.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

namespace vardel::test {
namespace {

/// The screens on the small screens for which the start-up rule chooses a smaller font.
class SmallScreens : public Console, public testing::WithParamInterface<QSize> {
protected:
    // The set-up comes after the change of screen because it takes the font from the new width:
    // 640 gives 8 pixels and 800 gives 11. Without such a screen the skip leaves before the
    // set-up, and the test does not run.
    void SetUp() override
    {
        if (!useScreen(GetParam()))
            GTEST_SKIP() << "The display has no screen of that size.";
        act([] { setUpMainWindow(MainWindow::current(), MainWindow::current().screen()->size().width()); });
    }

    /// Leaves the main window what a window manager leaves it, which keeps some of the height for the
    /// window's title bar and for its own panel.
    void leaveRoomForTheWindowManager()
    {
        act([] {
            MainWindow& window = MainWindow::current();
            // A maximised or full-screen window has its size set by the desktop, so it is made a
            // normal one before it is given its own.
            window.showNormal();
            // Taking 40 from the bottom turns an available area of 640x480 into 640x440.
            window.setGeometry(window.screen()->availableGeometry().adjusted(0, 0, 0, -40));
        });
    }
};

INSTANTIATE_TEST_SUITE_P(, SmallScreens, testing::Values(QSize{640, 480}, QSize{800, 600}),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // The size becomes part of the test's name, as in "640x480", which
                             // may hold only letters, digits and underscores.
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

TEST_P(SmallScreens, EveryScreenShowsEveryControlWhole)
{
    const EveryScreen every{*this};
    for (const auto& [screen, program, steps] : every.list()) {
        leaveRoomForTheWindowManager();
        open(program);
        if (steps)
            steps();
        EXPECT_EQ(cutControls(), QStringList{}) << screen;
        // The maximum of a scroll bar is 0 when there is nothing to scroll to. A screen without a
        // form or a grid counts as 0 too.
        const int overflow = inspect([](MainWindow& window) {
            const Grid* grid = window.forms().empty() ? nullptr : window.forms().back()->firstGrid();
            return grid ? grid->horizontalScrollBar()->maximum() : 0;
        });
        EXPECT_EQ(overflow, 0) << screen << ": a list shows all its columns";
        const bool scrolls = inspect([](MainWindow& window) {
            if (window.forms().empty())
                return false;
            const auto* body = window.forms().back()->frame().findChild<QAbstractScrollArea*>("formBody");
            return body->verticalScrollBar()->isVisible() || body->horizontalScrollBar()->isVisible();
        });
        EXPECT_FALSE(scrolls) << screen << ": its grid gives up rows and its buttons a little height first";
        // A program may have several screens open, each needing its own Esc. The limit of five
        // makes a screen that will not close fail the test instead of hanging it.
        for (int tries = 0; !hasReturned() && tries < 5; ++tries)
            press("Esc");
        ASSERT_TRUE(hasReturned()) << screen;
    }

    // The progress window is not opened as a program, so it is shown and measured apart from the
    // list, with a title to fill it.
    act([] {
        newBar();
        setTitle("Exportando las filas de la lista");
        setVal(0);
    });
    EXPECT_EQ(cutControls(), QStringList{}) << "progress";
    act([] { hideBar(); });
}

TEST_P(SmallScreens, ALabelBrokenInTwoShowsNoBlankAtTheBreak)
{
    open([&] { screens.tsucurs(1, TrnMode::UPD); });
    const QString shown = inspect([](MainWindow& window) {
        for (const QLabel* label : window.forms().back()->frame().findChildren<QLabel*>()) {
            if (label->text().contains("TMOV"))
                return label->text();
        }
        // When no label has the word, the empty text fails the comparison below.
        return QString{};
    });
    EXPECT_EQ(shown, "El origen del 'TMOV'\npuede confirmarlo");
}

TEST_F(Console, TheFileChooserShowsItsPlacesAndTheHeadersOfItsColumnsWholeOnEachDesktop)
{
    // The dialog keeps the widths of its columns from one opening to the next, in the user's settings.
    sandbox.setVariable("XDG_CONFIG_HOME", sandbox.path("settings"));
    // The captions are measured below, so they must first be the texts that the user reads.
    act([] { translateQtTexts(); });
    QString fileName;
    QString format;
    // Each desktop comes with the width from which its font is chosen. The first pairs a screen of
    // 800 with the 13 pixel font of a wide one, so the texts are large for the room they have.
    const std::pair<QSize, int> desktops[] = {{{800, 800}, 1280}, {{800, 600}, 800}, {{640, 480}, 640}};
    for (const auto& [screen, fontFor] : desktops) {
        if (!useScreen(screen))
            continue;
        act([fontFor] { setUpMainWindow(MainWindow::current(), fontFor); });
        open([&] { wexpxls(fileName, format); });
        press("F4");
        const QStringList cut = inspect([](MainWindow&) {
            QStringList cut;
            const auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            const auto* places = dialog->findChild<QListView*>("sidebar");
            // The size hint is the width that the entries ask for, so a narrower viewport cuts one
            // of them.
            if (places->viewport()->width() < places->sizeHintForColumn(0))
                cut << "side bar";
            // Where the columns cannot fit, the list shows only the names, and the view of columns is hidden.
            const auto* files = dialog->findChild<QTreeView*>("treeView");
            const QHeaderView& header = *files->header();
            // A hidden view ends the loop at once, so the list of names alone passes. Otherwise
            // each column shown needs its caption's width plus 8 pixels, and must lie between the
            // left and right edges of the viewport.
            for (int column = 0; files->isVisible() && column < header.count(); ++column) {
                const QString caption = header.model()->headerData(column, Qt::Horizontal).toString();
                const int left = header.sectionViewportPosition(column);
                if (!header.isSectionHidden(column) &&
                    (header.sectionSize(column) < header.fontMetrics().horizontalAdvance(caption) + 8 ||
                     left < 0 || left + header.sectionSize(column) > header.viewport()->width()))
                    cut << caption;
            }
            return cut;
        });
        EXPECT_EQ(cut, QStringList{}) << "on a desktop of " << screen.width() << "x" << screen.height();
        // As the user who widens the names for a long one, which the next opening finds so.
        act([] {
            // 900 is wider than any of these desktops. The width is kept in the settings, so the
            // second and third openings must bring the other columns back into view.
            QApplication::activeModalWidget()
                ->findChild<QTreeView*>("treeView")
                ->header()
                ->resizeSection(0, 900);
        });
        // One Esc is for the file chooser and one for the export screen beneath it.
        press("Esc Esc");
        ASSERT_TRUE(hasReturned());
    }
}

/// Whether the control's picture has an area in a colour with which the style marks a selection. A few
/// points of a text's edges may have such a colour too.
bool looksSelected(ScreenDriver& driver, const QString& control, const QString& form = {})
{
    return driver.inspect([&](MainWindow& window) {
        // Without a form's name the driver looks the control up. With one, the control is taken
        // from that form even when another form covers it.
        QWidget* widget = form.isEmpty() ? driver.find(control) : nullptr;
        for (const Form* open : window.forms()) {
            if (open->definition().name == form)
                widget = open->frame().findChild<QWidget*>(control);
        }
        // Of a grid, its rows.
        if (const auto* view = qobject_cast<QAbstractScrollArea*>(widget))
            widget = view->viewport();
        // The widget is painted into a picture of its own, so a form lying over it does not hide
        // it.
        const QImage picture = widget->grab().toImage();
        const QPalette colours = QApplication::palette();
        int marked = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor point = picture.pixelColor(x, y);
                // A control without the focus may be marked in the inactive or disabled colour, so
                // all three groups are tried. A point counts once for each group that has its
                // colour: where the three share one colour, 14 points give 42 and pass the limit
                // of 40, and where they differ 41 points are needed.
                for (const QPalette::ColorGroup group :
                     {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    marked += point == colours.color(group, QPalette::Highlight) ? 1 : 0;
            }
        }
        return marked > 40;
    });
}

TEST_F(Console, OnlyTheControlThatHasTheFocusLooksSelected)
{
    open([&] { waudito(app, 2); });
    ASSERT_EQ(focus(), "fromDate");
    EXPECT_TRUE(looksSelected(*this, "fromDate"));
    press("F9");
    ASSERT_EQ(form(), "CW402");
    // The audit screen is named because the purge is now in front of it.
    EXPECT_FALSE(looksSelected(*this, "fromDate", "CW399")) << "under the purge";
    press("Esc");
    EXPECT_TRUE(looksSelected(*this, "fromDate")) << "back from the purge";
    press("Esc");

    open([&] { screens.tescala(2); });
    // The name is asked of the open form, so the test does not depend on what the grid is called.
    const QString grid =
        inspect([](MainWindow& window) { return window.forms().back()->firstGrid()->objectName(); });
    EXPECT_FALSE(looksSelected(*this, grid)) << "with the focus in " << focus().toStdString();
    press("Tab Tab Tab Tab Tab");
    EXPECT_TRUE(looksSelected(*this, grid)) << "with the focus in " << focus().toStdString();
}

/// The main window's picture as it was last painted, and as all of it is painted anew.
std::pair<QImage, QImage> paintedAndRepainted(ScreenDriver& driver)
{
    return driver.inspect([](MainWindow& window) {
        // This copies what is on the display, including anything left there by an incomplete
        // repaint, while grab() below paints the whole window again. Both must have the same
        // format, since images of different formats are never equal.
        const QImage painted = window.screen()->grabWindow(window.winId()).toImage();
        return std::pair{painted, window.grab().toImage().convertToFormat(painted.format())};
    });
}

TEST_F(Console, AWindowThatLosesOrRegainsTheFocusShowsWhatAWholePaintShows)
{
    // A cursor that blinks would make two pictures of the same screen differ.
    int flashTime = 0;
    QWidget* other = nullptr;
    act([&] {
        flashTime = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        // The widget is created and later deleted inside act(), as the other changes to the
        // windows are.
        other = new QWidget;
    });
    // Makes a step for the table below, which presses the keys only when it is called, after the
    // program has opened.
    const auto keys = [this](const char* keys) { return [this, keys] { press(keys); }; };
    const std::tuple<const char*, Command, Command> screensAndSteps[] = {
        {"a field with a selected text", [&] { tusuari(app, 2); }, {}},
        {"a field without one", [&] { tusuari(app, 2); }, keys("End")},
        {"a grid", [&] { screens.tescala(2); }, keys("Tab Tab Tab Tab Tab")},
        {"a grid without the focus", [&] { screens.tescala(2); }, {}},
        {"the main panel", [&] { runMainPanel(app); }, {}},
    };
    for (const auto& [screen, program, steps] : screensAndSteps) {
        open(program);
        if (steps)
            steps();
        // The order matters: the other window takes the focus away first, and only then can the
        // main window regain it.
        for (QWidget* active : {other, static_cast<QWidget*>(&MainWindow::current())}) {
            act([active] {
                active->show();
                active->activateWindow();
            });
            // If the window had not become active, the two pictures would agree without showing
            // anything about the focus.
            ASSERT_TRUE(inspect([active](MainWindow&) { return active->isActiveWindow(); })) << screen;
            const auto [painted, repainted] = paintedAndRepainted(*this);
            EXPECT_TRUE(painted == repainted) << screen << (active == other ? " loses" : " regains");
        }
        for (int tries = 0; !hasReturned() && tries < 5; ++tries)
            press("Esc");
        ASSERT_TRUE(hasReturned()) << screen;
    }
    // The blinking is a setting of the whole application, so it is put back for the tests that
    // follow.
    act([&] {
        delete other;
        QApplication::setCursorFlashTime(flashTime);
    });
}

/// More lines than the smallest screen can hold, the first with a label of its own.
class ManyLines : public Form {
public:
    // Only the label of the first line changes; its field is still named "line1".
    explicit ManyLines(const QString& firstLabel = "line1")
        : Form({.name = "ManyLines", .caption = "Líneas", .program = "Lines", .programField = "Pgmname"})
    {
        for (int line = 1; line <= 30; ++line) {
            const QString name = QString("line%1").arg(line);
            frame().addLine(line == 1 ? firstLabel : name, {&add<TextField>(name, mask::upper(10))});
        }
    }
};

TEST_F(Console, AFormThatScrollsDownwardsBreaksItsLabelsToFitBesideTheScrollBar)
{
    if (!useScreen({640, 480}))
        GTEST_SKIP() << "The display has no screen of that size.";
    act([] { setUpMainWindow(MainWindow::current(), 640); });
    // Labels of every length from about half the desktop to more than all of it.
    for (int words = 50; words <= 130; words += 2) {
        open([words] { ManyLines{QString{"x "}.repeated(words).trimmed()}.run(); });
        const bool sideways = inspect([](MainWindow& window) {
            return window.findChild<QAbstractScrollArea*>("formBody")->horizontalScrollBar()->isVisible();
        });
        EXPECT_FALSE(sideways) << words << " words";
        press("Esc");
        ASSERT_TRUE(hasReturned());
    }
}

TEST_F(Console, AFormThatScrollsKeepsTheFocusInView)
{
    if (!useScreen({640, 480}))
        GTEST_SKIP() << "The display has no screen of that size.";
    act([] { setUpMainWindow(MainWindow::current(), 640); });
    open([] { ManyLines{}.run(); });
    const auto focusInView = [this] {
        return inspect([](MainWindow& window) {
            const QWidget* view = window.findChild<QAbstractScrollArea*>("formBody")->viewport();
            const QWidget* focus = window.focusWidget();
            // The field's corner is translated into the viewport's coordinates, and the whole
            // field must lie inside: one that is half scrolled away does not count as in view.
            return view->rect().contains(QRect{focus->mapTo(view, QPoint{}), focus->size()});
        });
    };
    EXPECT_EQ(cutControls(true), QStringList{});
    // These keys can move the focus far in one step, which needs a longer scroll than the single
    // Tabs that follow.
    for (const char* keys : {"Shift+Tab", "Tab", "Ctrl+End", "Up"}) {
        press(keys);
        EXPECT_TRUE(focusInView()) << keys << " to " << focus().toStdString();
    }
    for (int line = 2; line <= 30; ++line) {
        press("Tab");
        ASSERT_TRUE(focusInView()) << focus().toStdString();
    }
}

TEST_F(Console, TheMainWindowShowsTheIconOfTheActiveScreen)
{
    // Icons cannot be compared with each other, so both are drawn at 32 pixels and their pictures
    // compared.
    const auto image = [](const QIcon& icon) { return icon.pixmap(32).toImage(); };
    // Were the two pictures alike, the checks below would pass whichever icon the window had.
    ASSERT_NE(image(iconNamed("trn.ico")), image(iconNamed("lapiz.ico")));
    const auto iconIs = [&](const char* picture) {
        return inspect(
            [&](MainWindow& window) { return image(window.windowIcon()) == image(iconNamed(picture)); });
    };
    open([&] { tusuari(app, 2); });
    EXPECT_TRUE(iconIs("trn.ico"));
    click("CT149A3288");
    press("F4");
    EXPECT_TRUE(iconIs("lapiz.ico"));
    press("Esc");
    EXPECT_TRUE(iconIs("trn.ico"));
}

TEST_F(Console, TheBranchFieldsStandInOneColumn)
{
    open([&] { screens.tsucurs(1, TrnMode::UPD); });
    // A widget's own x counts from its parent, and fields may have different parents, so the
    // position is taken within the window.
    const auto left = [this](const char* control) {
        return inspect(
            [&](MainWindow&) { return find(control)->mapTo(find(control)->window(), QPoint{}).x(); });
    };
    const int column = left("CT54A188");
    for (const char* field : {"CT54A175", "CT54A189", "CT54A2488", "CT54A3095", "CT54A2048", "CT54A3195"})
        EXPECT_EQ(left(field), column) << field;
}

} // namespace
} // namespace vardel::test
