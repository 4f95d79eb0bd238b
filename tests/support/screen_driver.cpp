/*
 * Lets a test act as the user of the program from a second thread, while the Qt event loop and the
 * widgets stay on the main one. Keys, clicks and programs are posted as steps through act(), which
 * returns once the event loop has nothing left to do and is about to sleep. The mutex, the step's
 * state and the condition variable are what the two threads share for this. Questions about the
 * screen go through inspect(). What a desktop does to windows is asked of the window manager where
 * there is one and done through Qt elsewhere, after which waitFor() polls for the result.
 */
#include "support/screen_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "platform/forms/window/desktop.h"
#include "support/tools.h"
#include "support/virtual_display.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <thread>

namespace vardel::test {
namespace {

using namespace std::chrono_literals;
using Spot = std::pair<QWidget*, QPoint>;

// Null also when the modal widget is another kind of dialog, so box() and boxTitle() then read
// empty.
QMessageBox* openBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

/// A menu entry's caption, without its mnemonic and without the key shown beside it.
QString withoutMnemonic(const QString& caption)
{
    // The caption "&Save", a tab and "Ctrl+S" give "Save".
    return caption.section(u'\t', 0, 0).remove(u'&');
}

// A field of 200 by 24 is clicked at 10, 12, and one 12 wide at 6 from its left. A null widget
// gives a spot without a widget, on which clickAt() fails the test.
Spot middleOf(QWidget* widget)
{
    // A check box takes clicks only on its mark and caption, which begin at the left.
    return {widget, widget ? QPoint{std::min(widget->width() / 2, 10), widget->height() / 2} : QPoint{}};
}

// A template because QMenu and QMenuBar each have an actionGeometry() of their own and share no
// base class that declares it.
template <typename MenuOrBar>
Spot entryOf(MenuOrBar* menu, const QString& caption)
{
    for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
        if (withoutMnemonic(action->text()) == caption)
            return {menu, menu->actionGeometry(action).center()};
    }
    // No menu, or no entry of that caption: clickAt() reports it.
    return {};
}

// The last form in the window's list counts as the one the user works in, here as in find().
Grid* gridOf(const MainWindow& window)
{
    return window.forms().empty() ? nullptr : window.forms().back()->firstGrid();
}

// visualRect() answers in the coordinates of the viewport, so the viewport is the widget to click,
// not the grid. The grid is not scrolled to the cell.
Spot cellOf(Grid* grid, int row, int column)
{
    return grid ? Spot{grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center()}
                : Spot{};
}

// Gives the actual size first and the minimum size hint in brackets, for example: QLabel caption
// "Name" 40x16 (52x16). The text is read as a property, which is empty for classes without one; a
// combo box has its choice under another name.
QString described(const QWidget& widget)
{
    QString text = widget.property("text").toString();
    if (const auto* choice = qobject_cast<const QComboBox*>(&widget))
        text = choice->currentText();
    return QString("%1 %2 \"%3\" %4x%5 (%6x%7)")
        .arg(widget.metaObject()->className(), widget.objectName(), text)
        .arg(widget.width())
        .arg(widget.height())
        .arg(widget.minimumSizeHint().width())
        .arg(widget.minimumSizeHint().height());
}

/// Whether the widget only holds others.
bool isContainer(const QWidget& widget)
{
    // Compares the exact class. A cast would also take a QLabel for a container, since it derives
    // from QFrame.
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           kind == &QScrollArea::staticMetaObject;
}

/// Smaller than the least that a layout would give it.
bool isSqueezed(const QWidget& widget)
{
    const QSizePolicy policy = widget.sizePolicy();
    // With a hint of 80 and a minimum hint of 60, a Fixed widget needs 80, so it is squeezed at
    // 70, while a Preferred one may shrink to 60 and is not. A minimum set on the widget itself
    // overrides both.
    const auto least = [](QSizePolicy::Policy policy, int set, int hint, int minimumHint) {
        if (set > 0)
            return set;
        // Must come before the test of the shrink flag, which Ignored contains as well.
        if (policy == QSizePolicy::Ignored)
            return 0;
        return (policy & QSizePolicy::ShrinkFlag) ? minimumHint : std::max(hint, minimumHint);
    };
    const QSize hint = widget.sizeHint();
    const QSize minimumHint = widget.minimumSizeHint();
    return widget.width() <
               least(policy.horizontalPolicy(), widget.minimumWidth(), hint.width(), minimumHint.width()) ||
           widget.height() <
               least(policy.verticalPolicy(), widget.minimumHeight(), hint.height(), minimumHint.height());
}

/// The scroll area whose viewport `widget` is.
const QAbstractScrollArea* scrollAreaOf(const QWidget& widget)
{
    // The parent alone does not settle it, because the scroll bars live under the scroll area too.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget ? area : nullptr;
}

/// Walks from `widget` up to `top`, and gives what of the widget can be seen there. Nothing when the
/// widget lies inside a scrolled view other than the body of a form that may scroll.
std::optional<QRect> visiblePart(const QWidget& widget, const QWidget& top, QRect room, bool mayScroll)
{
    QRect part = widget.rect();
    // At each step the rectangle is moved into the coordinates of the parent and then clipped to
    // it, so it ends in those of `top`, less whatever an ancestor hides.
    for (const QWidget* step = &widget; step != &top; step = step->parentWidget()) {
        part.translate(step->pos());
        const QWidget& parent = *step->parentWidget();
        if (const QAbstractScrollArea* area = scrollAreaOf(parent)) {
            // In a grid or a list, entries are cut at the edge as a matter of course, so they are
            // not judged.
            if (area->objectName() != "formBody")
                return std::nullopt;
            // The user can scroll the control into view, so its position no longer matters, just
            // whether it fits. In a viewport of 400 by 300, a field 120 wide that lies at 900 down
            // counts as whole, and one 500 wide is cut to 400.
            if (mayScroll)
                part = parent.rect().intersected(QRect{{}, part.size()});
        }
        part = part.intersected(parent.rect());
    }
    // `room` is in screen coordinates for a window, but in those of the parent for the frame of a
    // form. The offset must follow the same choice.
    return part.translated(top.isWindow() ? top.geometry().topLeft() : top.pos()).intersected(room);
}

// Adds a line to `cut` for each fault found under `top`; nothing is added when all of it can be
// seen. `room` is the area in which `top` has to lie.
void findCutControls(const QWidget& top, QRect room, bool mayScroll, QStringList& cut)
{
    if (!room.contains(top.frameGeometry()))
        cut << described(top) + " lies outside the screen";
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        // A window of its own is looked at by itself.
        if (!widget->isVisible() || isContainer(*widget) || widget->window() != top.window())
            continue;
        // Qt puts a scroll bar in a small holder inside the scroll area, so the form's body is the
        // grandparent of the bar. A visible bar there means that the form did not fit.
        if (!mayScroll && qobject_cast<const QScrollBar*>(widget) && widget->parentWidget() &&
            widget->parentWidget()->parentWidget() &&
            widget->parentWidget()->parentWidget()->objectName() == "formBody")
            cut << "the form scrolls";
        // No part at all means that the control is inside a scrolled view and is passed over by
        // both tests below.
        const std::optional<QRect> part = visiblePart(*widget, top, room, mayScroll);
        // Clipping can only take away, so a different size means that some of the control is
        // hidden. The least size is asked for just where the parent has a layout; a control placed
        // by hand has the size it was given.
        if (part && part->size() != widget->size())
            cut << described(*widget) + " is cut";
        else if (part && widget->parentWidget()->layout() && isSqueezed(*widget))
            cut << described(*widget) + " is squeezed";
    }
}

// One line a row, with the cells as displayed: "A", an empty cell and "3" read "A||3". A null grid
// gives no lines.
QStringList shownRows(const Grid* grid)
{
    QStringList lines;
    for (int row = 0; grid && row < grid->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            cells << grid->model()->index(row, column).data().toString();
        lines << cells.join(u'|');
    }
    return lines;
}

} // namespace

int playUser(int argc, char** argv, int (*user)())
{
    // Besides the usual screen, the offscreen platform gets the two small ones on which the screens must fit.
    const QString offscreen = "offscreen:configfile=" + sourcePath("tests/support/screens.json");
    // The variable replaces the whole setting, so the small screens are there only when it is not
    // set.
    const QString platform = qEnvironmentVariable("VARDEL_TEST_PLATFORM", offscreen);
    // Qt reads this when the application is constructed, so it has to be set before that, as does
    // DISPLAY below.
    qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    // On the X platform without a display, the test gets one of its own with a window manager, through
    // which the windows are minimised, restored and resized as on a desktop.
    std::optional<VirtualDisplay> desktop;
    if (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        // The display is declared before the application and therefore outlives it.
        desktop.emplace(false, QSize{1400, 1000});
        desktop->startWindowManager();
        qputenv("DISPLAY", desktop->name().toUtf8());
    }
    QApplication application{argc, argv};
    // Each driver deletes its main window at the end of its test. The event loop has to survive
    // that for the next test.
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared after the application, so the thread is joined before the application is destroyed.
    const std::jthread thread{[&] {
        const int result = user();
        // Posted to the main thread rather than called from here. If the tests end before exec()
        // has begun, the request waits in the queue, whereas an exit() before exec() would be
        // lost.
        QMetaObject::invokeMethod(&application, [result] { QApplication::exit(result); });
    }};
    return QApplication::exec();
}

// Widgets may be made only on the main thread, so the test's thread waits here while setUp() runs
// there. Made on the main thread itself, a driver would wait for itself for ever.
ScreenDriver::ScreenDriver()
{
    QMetaObject::invokeMethod(
        qApp, [this] { setUp(); }, Qt::BlockingQueuedConnection);
}

void ScreenDriver::setUp()
{
    m_window = new MainWindow;
    // The program reads real time plus the pauses that the driver has added, so a test can let a
    // second pass without waiting for it. The clock starts from zero at its first reading.
    m_window->input().setClock([since = QElapsedTimer{}]() mutable {
        if (!since.isValid())
            since.start();
        return since.elapsed() + m_pauses;
    });
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    m_window->activateWindow();
    // The window has to be active before the first key, or the focus is not settled yet.
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    // The dispatcher emits this when no events are left and it is about to sleep. That holds for a
    // nested event loop as well, so a step that opens a modal box counts as settled while the box
    // waits, though the step itself has not returned.
    m_idleWatch = QObject::connect(QAbstractEventDispatcher::instance(),
                                   &QAbstractEventDispatcher::aboutToBlock, [this] {
                                       const std::scoped_lock lock{m_mutex};
                                       // A step that is posted but not yet begun must not count:
                                       // the loop may be just going to sleep when the step
                                       // arrives.
                                       if (m_step == Step::Begun) {
                                           m_step = Step::Settled;
                                           m_changed.notify_all();
                                       }
                                   });
}

ScreenDriver::~ScreenDriver()
{
    // The program still runs on the main thread's stack, with the window in use, until it returns.
    // One request need not be enough, so it is asked again until then.
    while (!hasReturned())
        requestEnd();
    QMetaObject::invokeMethod(
        qApp,
        [this] {
            // The connected function uses this object, so it has to go first.
            QObject::disconnect(m_idleWatch);
            delete m_window;
        },
        Qt::BlockingQueuedConnection);
}

// Runs `step` on the main thread and returns once the program waits for the user again. That is
// not the same as the step having returned: if it opened a modal box, it is still on the stack. A
// step must therefore not refer to locals of its caller if it can open one.
void ScreenDriver::act(Command step)
{
    // The empty second step lets the events that the first one caused be delivered too.
    for (const Command& next : {std::move(step), Command{[] {}}}) {
        // Held from before the step is posted until wait_for() releases it, so that the step
        // cannot begin before m_step says Posted.
        std::unique_lock lock{m_mutex};
        m_step = Step::Posted;
        // Queued and not blocking, since a blocking call would not come back while a modal box is
        // open. The step is copied into the call for the same reason.
        QMetaObject::invokeMethod(
            qApp,
            [this, next] {
                {
                    // The lock ends with this block, before the step runs. A nested event loop
                    // inside the step locks the same mutex on the same thread, which would
                    // otherwise hang.
                    const std::scoped_lock begun{m_mutex};
                    m_step = Step::Begun;
                }
                next();
            },
            Qt::QueuedConnection);
        // After two minutes the whole test program is ended, because nothing can be run on a main
        // thread that does not come back.
        if (!m_changed.wait_for(lock, 120s, [this] { return m_step == Step::Settled; }))
            qFatal("The program hangs: it does not come back to wait for the user.");
    }
}

// The program runs as a step of its own, so open() returns when it first waits for the user and
// not when it ends. Until then hasReturned() is false.
void ScreenDriver::open(Command program)
{
    m_running = true;
    act([this, program = std::move(program)] {
        try {
            program();
        } catch (const ProgramEnd& end) {
            // An end with status 0 is an ordinary way to leave the program; another status fails
            // the test. Either way m_running is cleared below.
            EXPECT_EQ(end.exitStatus, 0) << "fatal abort";
        }
        m_running = false;
    });
}

bool ScreenDriver::hasReturned() const
{
    return !m_running;
}

void ScreenDriver::requestEnd()
{
    act([this] { m_window->requestEnd(); });
}

void ScreenDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) const
{
    // A modal widget blocks the main window, so the keys go to it while it is open.
    QWidget* top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
    // The press may close the window, as Enter does in a box. The pointer is then null and the
    // release is left out.
    const QPointer<QWindow> window = top->windowHandle();
    QTest::simulateEvent(window, true, key, modifiers, text, false);
    if (window)
        QTest::simulateEvent(window, false, key, modifiers, text, false);
}

// One second in the milliseconds of the clock given in setUp(). Nothing sleeps.
void ScreenDriver::pause()
{
    m_pauses += 1000;
}

// Takes names as QKeySequence reads them, such as "Tab" or "Ctrl+V". A misspelt name becomes
// Key_unknown and fails the test.
QKeyCombination ScreenDriver::keyNamed(const QString& name)
{
    const QKeyCombination key = QKeySequence{name}[0];
    EXPECT_NE(key.key(), Qt::Key_unknown) << name.toStdString();
    return key;
}

// Keys are separated by single blanks, so the blank itself is written "Space". Each key is a step
// of its own after its own pause: "Tab Tab F5" lets the program settle three times.
void ScreenDriver::press(const QString& keys)
{
    for (const QString& name : keys.split(u' '))
        pressWithoutPause(name);
}

// All the keys go out in a single step after a single pause, so for the program they follow at
// once on one another.
void ScreenDriver::pressWithoutPause(const QString& keys)
{
    std::vector<std::pair<QKeyCombination, QString>> strokes;
    for (const QString& name : keys.split(u' ')) {
        const QKeyCombination key = keyNamed(name);
        // The text that a key would produce: "a" gives "a", "Space" gives a blank, and longer
        // names such as "F5" or "Ctrl+V" give none.
        strokes.emplace_back(key, key.key() == Qt::Key_Space ? " " : name.size() == 1 ? name : "");
    }
    pause();
    // The strokes are copied into the step, because a key that opens a box leaves this loop
    // unfinished when act() returns.
    act([=, this] {
        for (const auto& [key, text] : strokes)
            sendKey(key.key(), key.keyboardModifiers(), text);
    });
}

void ScreenDriver::type(const QString& text)
{
    for (const QChar character : text) {
        pause();
        // Qt names a letter key by its capital, while the text keeps the case: "a" is sent as key
        // 65 with the text "a". No Shift is reported for a capital.
        act([=, this] { sendKey(character.toUpper().unicode(), {}, character); });
    }
}

// Tab follows the last value too, so the focus ends beyond the last field filled in. An empty
// value types nothing and just passes over its field.
void ScreenDriver::fillIn(const QStringList& values)
{
    for (const QString& value : values) {
        type(value);
        press("Tab");
    }
}

void ScreenDriver::paste(const QString& text)
{
    // The clipboard may be used only on the main thread. The text stays on it after the paste.
    act([text] { QApplication::clipboard()->setText(text); });
    press("Ctrl+V");
}

// Finds the spot first, then sends the mouse there as separate steps. `where` runs on the main
// thread, as it looks at widgets.
void ScreenDriver::clickAt(const std::function<Spot()>& where, Qt::MouseButton button, int clicks)
{
    // A click may close and destroy its window, which this pointer then shows.
    QPointer<QWindow> window;
    QPoint point;
    act([&] {
        // Mouse events are given to the window, so the point is mapped from the widget to its
        // window. A missing or hidden widget leaves `window` null and fails the test below.
        if (const auto [widget, inside] = where(); widget && widget->isVisible()) {
            window = widget->window()->windowHandle();
            point = widget->mapTo(widget->window(), inside);
        }
    });
    ASSERT_TRUE(window) << "there is no such thing to click";
    // Only the clicks of one call are close enough in time to be a double click.
    m_timestamp += 10'000;
    pause();
    // Each event tells which buttons are down after it, and which one changed: a press has the
    // button in both places, a release in the second alone, a move in neither.
    const auto send = [&](QEvent::Type type) {
        // Events of one call are one unit of time apart. From 10000, the move is at 10001 and the
        // presses of a double click at 10002 and 10004, while the next call starts 10000 later.
        // Values are copied because a click may open a box and so outlast this call.
        act([=, time = static_cast<int>(++m_timestamp)] {
            if (window)
                qt_handleMouseEvent(window, point, window->mapToGlobal(point),
                                    type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                                    type == QEvent::MouseMove ? Qt::NoButton : button, type, {}, time);
        });
    };
    // As with a real mouse, the pointer arrives before it presses.
    send(QEvent::MouseMove);
    for (int click = 0; click < clicks; ++click) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
    }
}

// Fails the test and returns null when there is no form or no such control in the last one, so
// callers have to allow for null.
QWidget* ScreenDriver::find(const QString& control) const
{
    QWidget* found =
        m_window->forms().empty() ? nullptr : m_window->forms().back()->frame().findChild<QWidget*>(control);
    EXPECT_TRUE(found) << "no control " << control.toStdString();
    return found;
}

void ScreenDriver::click(const QString& control, Qt::MouseButton button)
{
    clickAt([&] { return middleOf(find(control)); }, button);
}

void ScreenDriver::doubleClick(const QString& control)
{
    clickAt([&] { return middleOf(find(control)); }, Qt::LeftButton, 2);
}

void ScreenDriver::clickCell(int row, int column, Qt::MouseButton button)
{
    clickAt([&] { return cellOf(gridOf(*m_window), row, column); }, button);
}

void ScreenDriver::doubleClickCell(int row, int column)
{
    clickAt([&] { return cellOf(gridOf(*m_window), row, column); }, Qt::LeftButton, 2);
}

void ScreenDriver::clickHeader(int column, Qt::MouseButton button)
{
    clickAt(
        [&] {
            const QHeaderView* header = gridOf(*m_window)->horizontalHeader();
            // The position takes account of sideways scrolling. Fifteen pixels in from the left
            // keeps clear of the border between two columns, where a press would begin to resize
            // them.
            return Spot{header->viewport(),
                        {header->sectionViewportPosition(column) + 15, header->height() / 2}};
        },
        button);
}

void ScreenDriver::scrollGridToEnd()
{
    act([this] { gridOf(*m_window)->verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum); });
}

void ScreenDriver::chooseMenu(const QString& menu, const QString& entry)
{
    // The click opens the menu and its step settles with the menu open, so chooseEntry() finds it
    // as the active popup.
    clickAt([&] { return entryOf(m_window->menuBar(), menu); });
    chooseEntry(entry);
}

// Works for a context menu too, as it takes whichever menu is open. With none open, clickAt()
// fails the test.
void ScreenDriver::chooseEntry(const QString& entry)
{
    clickAt([&] { return entryOf(qobject_cast<QMenu*>(QApplication::activePopupWidget()), entry); });
}

QString ScreenDriver::answer(const QString& button)
{
    // Read before the click, which closes the box. The caller gets what the box said.
    QString text = box();
    clickAt([&] {
        for (QAbstractButton* candidate : openBox() ? openBox()->buttons() : QList<QAbstractButton*>{}) {
            if (withoutMnemonic(candidate->text()) == button)
                return middleOf(candidate);
        }
        return Spot{};
    });
    return text;
}

QString ScreenDriver::form()
{
    return inspect([](MainWindow& window) {
        return window.forms().empty() ? QString{} : window.forms().back()->definition().name;
    });
}

QString ScreenDriver::focus()
{
    return inspect([](MainWindow& window) {
        // The window remembers its focus widget while a box in front of it has the keyboard, so
        // this tells where the focus will return.
        return window.focusWidget() ? window.focusWidget()->objectName() : QString{};
    });
}

QString ScreenDriver::text(const QString& control)
{
    // What is read depends on the kind of control: the choice of a combo box, "x" or nothing for a
    // button that is checked or not, and the displayed text of a field. Other kinds read empty.
    return inspect([&](MainWindow&) -> QString {
        const QWidget* widget = find(control);
        if (const auto* choice = qobject_cast<const QComboBox*>(widget))
            return choice->currentText();
        if (const auto* check = qobject_cast<const QAbstractButton*>(widget))
            return check->isChecked() ? "x" : "";
        const auto* field = qobject_cast<const QLineEdit*>(widget);
        return field ? field->displayText() : QString{};
    });
}

QStringList ScreenDriver::selected()
{
    return inspect([](MainWindow& window) {
        QStringList names;
        if (window.forms().empty())
            return names;
        for (const QLineEdit* field : window.forms().back()->frame().findChildren<QLineEdit*>()) {
            // A hidden field can keep a selection that the user does not see, so it is left out.
            if (field->isVisible() && field->hasSelectedText())
                names << field->objectName();
        }
        return names;
    });
}

bool ScreenDriver::isShown(const QString& control)
{
    // An unknown control fails the test in find() and reads false here.
    return inspect([&](MainWindow&) { return find(control) && find(control)->isVisible(); });
}

bool ScreenDriver::isEnabled(const QString& control)
{
    return inspect([&](MainWindow&) { return find(control) && find(control)->isEnabled(); });
}

QString ScreenDriver::mode()
{
    return inspect([](MainWindow& window) { return window.findChild<QLabel*>("modePanel")->text(); });
}

QString ScreenDriver::messageLine()
{
    return inspect([](MainWindow& window) { return window.messageLine(); });
}

QString ScreenDriver::box()
{
    // As it reads: a blank that keeps a question mark on the line of its word is a blank.
    return inspect(
        [](MainWindow&) { return openBox() ? openBox()->text().replace(QChar::Nbsp, u' ') : QString{}; });
}

QString ScreenDriver::boxTitle()
{
    return inspect([](MainWindow&) { return openBox() ? openBox()->windowTitle() : QString{}; });
}

// Moves the window to the screen of exactly this size and fills its available area. False when
// there is no such screen, in which case the window is left as it was.
bool ScreenDriver::useScreen(QSize size)
{
    return inspect([size](MainWindow& window) {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->size() == size) {
                window.windowHandle()->setScreen(screen);
                window.setGeometry(screen->availableGeometry());
                return true;
            }
        }
        return false;
    });
}

// An empty list means that nothing is cut or squeezed. With `mayScroll`, a form may be taller than
// its room, as long as each control could be scrolled into view whole.
QStringList ScreenDriver::cutControls(bool mayScroll)
{
    return inspect([mayScroll](MainWindow& window) {
        QStringList cut;
        for (const Form* form : window.forms()) {
            // Forms are measured against the desktop area inside the main window, boxes and
            // dialogs below against the screen. The main window itself is left out of the second
            // loop.
            if (form->frame().isVisible())
                findCutControls(form->frame(), window.desktop().rect(), mayScroll, cut);
        }
        const QRect screen = window.screen()->availableGeometry();
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top != &window && top->isVisible() && !top->inherits("QMenu") && !top->inherits("QTipLabel"))
                findCutControls(*top, screen, mayScroll, cut);
        }
        return cut;
    });
}

bool ScreenDriver::waitFor(const std::function<bool(MainWindow&)>& done)
{
    // A window manager answers in its own time; without one Qt does it at once.
    for (int tries = 0; tries < 200; ++tries) {
        if (inspect(done))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

namespace {

/// The box or dialog that waits for an answer, or else the main window.
QWidget& windowInFront(MainWindow& window)
{
    return QApplication::activeModalWidget() ? *QApplication::activeModalWidget() : window;
}

/// What the desktop can minimise or close: a window with a frame of its own, not a drop-down.
QWidget& framedWindowInFront(MainWindow& window)
{
    QWidget& front = windowInFront(window);
    return front.windowType() == Qt::Popup ? window : front;
}

// Tells the state of the visible windows in a failure message. The unused parameter gives it the
// form that inspect() calls.
QString windowStates(MainWindow&)
{
    QString states;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            states += QString("%1 %2%3%4; ")
                          .arg(top->metaObject()->className(), top->isMinimized() ? "minimised " : "",
                               top->isActiveWindow() ? "active " : "",
                               top == QApplication::activeModalWidget() ? "modal" : "");
    }
    return states;
}

bool isBack(MainWindow& window)
{
    // A menu that was open stays so where no window manager closes it, and has the keyboard.
    const bool hasKeyboard = QApplication::activePopupWidget() || windowInFront(window).isActiveWindow();
    // The main window being up is not enough: a box in front of it must be up as well and have the
    // keyboard, or the next key would be lost.
    return !window.isMinimized() && hasKeyboard && !windowInFront(window).isMinimized();
}

/// Whether a window manager does to the windows what the desktop asks. Without one, the test does it
/// through Qt, as a window manager would.
bool hasWindowManager()
{
    // Taken from the platform alone. Where playUser() opens a display of its own, it starts a
    // window manager on it.
    return QGuiApplication::platformName() == "xcb";
}

/// Asks the window manager, as a task bar or a title bar does.
void askWindowManager(const QString& program, const QStringList& arguments)
{
    // Runs on the test's thread, outside inspect(), so the main thread stays free to handle what
    // the window manager sends.
    const ToolResult result = runTool(program, arguments);
    EXPECT_EQ(result.status, 0) << program.toStdString() << " " << arguments.join(u' ').toStdString() << ": "
                                << result.errors.toStdString();
}

// In the form "1024x768+0+0 maximised", for failure messages.
QString placeOf(MainWindow& window)
{
    const QRect place = window.geometry();
    return QString("%1x%2+%3+%4%5")
        .arg(place.width())
        .arg(place.height())
        .arg(place.x())
        .arg(place.y())
        .arg(window.isMaximized() ? " maximised" : "");
}

QString idOf(const QWidget& window)
{
    // On X this is the window's id in decimal, as xdotool and wmctrl -i take it.
    return QString::number(window.winId());
}

} // namespace

bool ScreenDriver::minimise(bool box)
{
    // The methods below share this pattern: an id means that the window manager has still to be
    // asked, and an empty string that Qt has already done the work.
    const QString window = inspect([box](MainWindow& main) {
        QWidget& window = box ? framedWindowInFront(main) : main;
        if (hasWindowManager())
            return idOf(window);
        window.showMinimized();
        // A window manager minimises the whole program with a box, whose frame it draws like any other.
        main.showMinimized();
        return QString{};
    });
    if (!window.isEmpty())
        askWindowManager("xdotool", {"windowminimize", window});
    // The main window is what is watched, even when the box was the one minimised, since the
    // program goes to the task bar as a whole.
    if (waitFor([](MainWindow& main) { return main.isMinimized(); }))
        return true;
    // A window manager may refuse to minimise a window that waits for a dialog which offers no minimise
    // box; Qt alone always does it.
    EXPECT_TRUE(hasWindowManager()) << "the program did not go to the task bar: "
                                    << inspect(windowStates).toStdString();
    return false;
}

void ScreenDriver::restoreFromTaskBar()
{
    const QString window = inspect([](MainWindow& main) {
        if (hasWindowManager())
            return idOf(main);
        // The window as it was, and the keyboard for the box that waits for an answer.
        main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
        QWidget& front = windowInFront(main);
        front.activateWindow();
        // Without a window system Qt does not tell the widgets of an activation when the window had the focus
        // already, as it keeps it after a drop-down menu closes, while they have taken it for inactive.
        if (QApplication::activeWindow() != &front && QGuiApplication::focusWindow() == front.windowHandle())
            QApplication::setActiveWindow(&front);
        return QString{};
    });
    if (!window.isEmpty())
        askWindowManager("xdotool", {"windowactivate", window});
    ASSERT_TRUE(waitFor(isBack)) << "the program did not come back: " << inspect(windowStates).toStdString();
}

bool ScreenDriver::isMinimised()
{
    return inspect([](MainWindow& window) { return window.isMinimized(); });
}

void ScreenDriver::minimiseAndRestore(bool box)
{
    // A window that was refused is still on the screen, so there is nothing to restore.
    if (minimise(box))
        restoreFromTaskBar();
}

// Returns once the window reports the state asked for, or fails the test. Asking for the state it
// already has does no harm: the wait ends at its first check.
void ScreenDriver::setMaximised(bool maximised)
{
    const QString window = inspect([maximised](MainWindow& main) {
        if (hasWindowManager())
            return idOf(main);
        // Changes the one flag and keeps the others.
        main.setWindowState(maximised ? main.windowState() | Qt::WindowMaximized
                                      : main.windowState() & ~Qt::WindowMaximized);
        return QString{};
    });
    if (!window.isEmpty())
        askWindowManager("wmctrl",
                         {"-i", "-r", window, "-b",
                          QString(maximised ? "add" : "remove") + ",maximized_vert,maximized_horz"});
    ASSERT_TRUE(waitFor([maximised](MainWindow& main) { return main.isMaximized() == maximised; }))
        << (maximised ? "not maximised" : "still maximised");
}

void ScreenDriver::maximiseAndRestore()
{
    // The order follows the state found: a maximised window is first restored and then maximised
    // again.
    const bool maximised = inspect([](MainWindow& window) { return window.isMaximized(); });
    const QRect place = inspect([](MainWindow& window) { return window.geometry(); });
    setMaximised(!maximised);
    setMaximised(maximised);
    // The state may be reported before the size has followed, so the place is waited for
    // separately.
    ASSERT_TRUE(waitFor([place](MainWindow& window) { return window.geometry() == place; }))
        << "not back in its place";
}

void ScreenDriver::resizeWindow(QSize size)
{
    // Noted at the first resize only, so after several of them restoreWindow() still goes back to
    // the place before the first. normalGeometry() is the place the window has when not maximised,
    // so both halves can be restored.
    if (!m_placeBeforeResize)
        m_placeBeforeResize = inspect([](MainWindow& window) {
            return std::pair{window.isMaximized(), window.normalGeometry()};
        });
    // A maximised window does not keep to a size of its own.
    setMaximised(false);
    const QString window = inspect([size](MainWindow& main) {
        if (hasWindowManager())
            return idOf(main);
        main.resize(size);
        return QString{};
    });
    if (!window.isEmpty())
        askWindowManager(
            "xdotool", {"windowsize", window, QString::number(size.width()), QString::number(size.height())});
    // A window manager may keep the window within the screen and the least size that Qt asks for it.
    if (!waitFor([size](MainWindow& main) { return main.size() == size; })) {
        EXPECT_TRUE(hasWindowManager()) << "the window did not take " << size.width() << "x" << size.height();
    }
}

void ScreenDriver::restoreWindow()
{
    // Needs a resizeWindow() before it, as the place is read without a test. Emptying it lets the
    // next resize note a new one.
    const auto [maximised, place] = *std::exchange(m_placeBeforeResize, std::nullopt);
    // The main panel maximises the window when it starts, which may have happened since.
    setMaximised(false);
    const QString window = inspect([place = place](MainWindow& main) {
        if (hasWindowManager())
            return idOf(main);
        main.setGeometry(place);
        return QString{};
    });
    if (!window.isEmpty()) {
        askWindowManager("xdotool", {"windowsize", window, QString::number(place.width()),
                                     QString::number(place.height())});
        askWindowManager("xdotool",
                         {"windowmove", window, QString::number(place.x()), QString::number(place.y())});
    }
    // A window manager places the frame, which the window lies inside.
    ASSERT_TRUE(waitFor([place = place](MainWindow& main) {
        return hasWindowManager() ? main.size() == place.size() : main.geometry() == place;
    })) << "not back in its place: "
        << place.width() << "x" << place.height() << "+" << place.x() << "+" << place.y() << ", now "
        << inspect(placeOf).toStdString();
    // Comes last, so that the restored place is the one that lies beneath the maximised state.
    if (maximised)
        setMaximised(true);
}

void ScreenDriver::closeFromDesktop()
{
    // The window may be destroyed as it closes. The pointer then turns null, which counts as
    // closed in the wait below.
    QPointer<QWidget> closing;
    const QString window = inspect([&closing](MainWindow& main) {
        QWidget& window = framedWindowInFront(main);
        closing = &window;
        if (hasWindowManager())
            return idOf(window);
        // The window system's own way, by which the close event is spontaneous, as it is from the desktop.
        if (QWindow* handle = window.windowHandle())
            handle->close();
        return QString{};
    });
    // Qt has carried out the close within the call above, so there is nothing to ask or wait for.
    if (window.isEmpty())
        return;
    askWindowManager("wmctrl", {"-i", "-c", window});
    // The window manager asks the program in its own time; the user goes on once the window has gone.
    EXPECT_TRUE(waitFor([&closing](MainWindow&) { return !closing || !closing->isVisible(); }))
        << "the window did not close";
}

// Describes the screen as lines that a test can compare, for example before and after the window
// was minimised. With `measures`, it adds the column widths and the form's size.
QStringList ScreenDriver::appearance(bool measures)
{
    return inspect([measures](MainWindow& window) {
        QStringList seen;
        // A drop-down closes when its window goes to the task bar, as on any desktop.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->windowType() != Qt::Popup)
            seen << "box " + modal->windowTitle() + ": " + modal->property("text").toString();
        if (window.forms().empty())
            return seen;
        const Form& form = *window.forms().back();
        seen << "form " + form.definition().name + " in " + window.findChild<QLabel*>("modePanel")->text();
        seen << "focus on " + (window.focusWidget() ? window.focusWidget()->objectName() : QString{});
        for (const QLineEdit* field : form.frame().findChildren<QLineEdit*>()) {
            if (field->isVisible())
                seen << field->objectName() + " = " + field->displayText();
        }
        // A form without a grid gives no lines for rows, current cell or columns.
        if (const Grid* grid = form.firstGrid()) {
            for (const QString& row : shownRows(grid))
                seen << "row " + row;
            seen << QString("current cell %1, %2")
                        .arg(grid->currentIndex().row())
                        .arg(grid->currentIndex().column());
            if (measures) {
                QStringList widths;
                for (int column = 0; column < grid->model()->columnCount(); ++column)
                    widths << QString::number(grid->columnWidth(column));
                seen << "columns " + widths.join(u' ');
            }
        }
        if (measures)
            seen << QString("form size %1x%2").arg(form.frame().width()).arg(form.frame().height());
        return seen;
    });
}

QStringList ScreenDriver::rows()
{
    return inspect([](MainWindow& window) { return shownRows(gridOf(window)); });
}

// Counts rows from 0, and gives -1 without a grid or when no row is marked in any of the three
// ways.
int ScreenDriver::currentRow()
{
    return inspect([](MainWindow& window) {
        const Grid* grid = gridOf(window);
        if (!grid)
            return -1;
        // The user sees the current row by the mark in the margin, the highlight and the editor.
        std::set<int> shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            // The mark is the text in the vertical header, which is empty for the other rows.
            if (!grid->model()->headerData(row, Qt::Vertical).toString().isEmpty())
                shown.insert(row);
        }
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
            shown.insert(index.row());
        // Cell editors are direct children of the viewport; what they contain is not looked at.
        // The middle of the editor tells its row.
        for (const QWidget* editor : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (editor->isVisible())
                shown.insert(grid->indexAt(editor->geometry().center()).row());
        }
        // A mark and a highlight on row 2 make the set {2}. An editor on row 3 makes it {2, 3},
        // which fails the test, and the lowest, 2, is returned.
        if (shown.size() > 1)
            ADD_FAILURE() << "the mark, the highlight and the editor are on different rows";
        return shown.empty() ? -1 : *shown.begin();
    });
}

} // namespace vardel::test
