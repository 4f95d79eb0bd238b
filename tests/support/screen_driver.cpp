#include "support/screen_driver.h"

#include "platform/forms/form.h"
#include "platform/forms/grids/grid.h"
#include "platform/forms/window/desktop.h"
#include "support/tools.h"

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

QMessageBox* openBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

/// A menu entry's caption, without its mnemonic and without the key shown beside it.
QString withoutMnemonic(const QString& caption)
{
    return caption.section(u'\t', 0, 0).remove(u'&');
}

Spot middleOf(QWidget* widget)
{
    // A check box takes clicks only on its mark and caption, which begin at the left.
    return {widget, widget ? QPoint{std::min(widget->width() / 2, 10), widget->height() / 2} : QPoint{}};
}

template <typename MenuOrBar>
Spot entryOf(MenuOrBar* menu, const QString& caption)
{
    for (QAction* action : menu ? menu->actions() : QList<QAction*>{}) {
        if (withoutMnemonic(action->text()) == caption)
            return {menu, menu->actionGeometry(action).center()};
    }
    return {};
}

Grid* gridOf(const MainWindow& window)
{
    return window.forms().empty() ? nullptr : window.forms().back()->firstGrid();
}

Spot cellOf(Grid* grid, int row, int column)
{
    return grid ? Spot{grid->viewport(), grid->visualRect(grid->model()->index(row, column)).center()}
                : Spot{};
}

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
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject ||
           kind == &QScrollArea::staticMetaObject;
}

/// Smaller than the least that a layout would give it.
bool isSqueezed(const QWidget& widget)
{
    const QSizePolicy policy = widget.sizePolicy();
    const auto least = [](QSizePolicy::Policy policy, int set, int hint, int minimumHint) {
        if (set > 0)
            return set;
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
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget ? area : nullptr;
}

/// Walks from `widget` up to `top`, and gives what of the widget can be seen there. Nothing when the
/// widget lies inside a scrolled view other than the body of a form that may scroll.
std::optional<QRect> visiblePart(const QWidget& widget, const QWidget& top, QRect room, bool mayScroll)
{
    QRect part = widget.rect();
    for (const QWidget* step = &widget; step != &top; step = step->parentWidget()) {
        part.translate(step->pos());
        const QWidget& parent = *step->parentWidget();
        if (const QAbstractScrollArea* area = scrollAreaOf(parent)) {
            if (area->objectName() != "formBody")
                return std::nullopt;
            if (mayScroll)
                part = parent.rect().intersected(QRect{{}, part.size()});
        }
        part = part.intersected(parent.rect());
    }
    return part.translated(top.isWindow() ? top.geometry().topLeft() : top.pos()).intersected(room);
}

void findCutControls(const QWidget& top, QRect room, bool mayScroll, QStringList& cut)
{
    if (!room.contains(top.frameGeometry()))
        cut << described(top) + " lies outside the screen";
    for (const QWidget* widget : top.findChildren<QWidget*>()) {
        // A window of its own is looked at by itself.
        if (!widget->isVisible() || isContainer(*widget) || widget->window() != top.window())
            continue;
        if (!mayScroll && qobject_cast<const QScrollBar*>(widget) && widget->parentWidget() &&
            widget->parentWidget()->parentWidget() &&
            widget->parentWidget()->parentWidget()->objectName() == "formBody")
            cut << "the form scrolls";
        const std::optional<QRect> part = visiblePart(*widget, top, room, mayScroll);
        if (part && part->size() != widget->size())
            cut << described(*widget) + " is cut";
        else if (part && widget->parentWidget()->layout() && isSqueezed(*widget))
            cut << described(*widget) + " is squeezed";
    }
}

} // namespace

int playUser(int argc, char** argv, int (*user)())
{
    // Besides the usual screen, the offscreen platform gets the two small ones on which the screens must fit.
    const QString offscreen = "offscreen:configfile=" + sourcePath("tests/support/screens.json");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VARDEL_TEST_PLATFORM", offscreen).toUtf8());
    QApplication application{argc, argv};
    QApplication::setQuitOnLastWindowClosed(false);
    const std::jthread thread{[&] {
        const int result = user();
        QMetaObject::invokeMethod(&application, [result] { QApplication::exit(result); });
    }};
    return QApplication::exec();
}

ScreenDriver::ScreenDriver()
{
    QMetaObject::invokeMethod(
        qApp, [this] { setUp(); }, Qt::BlockingQueuedConnection);
}

void ScreenDriver::setUp()
{
    m_window = new MainWindow;
    m_window->input().setClock([since = QElapsedTimer{}]() mutable {
        if (!since.isValid())
            since.start();
        return since.elapsed() + m_pauses;
    });
    m_window->setGeometry(0, 0, 1024, 768);
    m_window->show();
    m_window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    m_idleWatch = QObject::connect(QAbstractEventDispatcher::instance(),
                                   &QAbstractEventDispatcher::aboutToBlock, [this] {
                                       const std::scoped_lock lock{m_mutex};
                                       if (m_step == Step::Begun) {
                                           m_step = Step::Settled;
                                           m_changed.notify_all();
                                       }
                                   });
}

ScreenDriver::~ScreenDriver()
{
    while (!hasReturned())
        requestEnd();
    QMetaObject::invokeMethod(
        qApp,
        [this] {
            QObject::disconnect(m_idleWatch);
            delete m_window;
        },
        Qt::BlockingQueuedConnection);
}

void ScreenDriver::act(Command step)
{
    // The empty second step lets the events that the first one caused be delivered too.
    for (const Command& next : {std::move(step), Command{[] {}}}) {
        std::unique_lock lock{m_mutex};
        m_step = Step::Posted;
        QMetaObject::invokeMethod(
            qApp,
            [this, next] {
                {
                    const std::scoped_lock begun{m_mutex};
                    m_step = Step::Begun;
                }
                next();
            },
            Qt::QueuedConnection);
        if (!m_changed.wait_for(lock, 120s, [this] { return m_step == Step::Settled; }))
            qFatal("The program hangs: it does not come back to wait for the user.");
    }
}

void ScreenDriver::open(Command program)
{
    m_running = true;
    act([this, program = std::move(program)] {
        try {
            program();
        } catch (const ProgramEnd& end) {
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
    QWidget* top = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
    const QPointer<QWindow> window = top->windowHandle();
    QTest::simulateEvent(window, true, key, modifiers, text, false);
    if (window)
        QTest::simulateEvent(window, false, key, modifiers, text, false);
}

void ScreenDriver::pause()
{
    m_pauses += 1000;
}

QKeyCombination ScreenDriver::keyNamed(const QString& name)
{
    const QKeyCombination key = QKeySequence{name}[0];
    EXPECT_NE(key.key(), Qt::Key_unknown) << name.toStdString();
    return key;
}

void ScreenDriver::press(const QString& keys)
{
    for (const QString& name : keys.split(u' '))
        pressWithoutPause(name);
}

void ScreenDriver::pressWithoutPause(const QString& keys)
{
    std::vector<QKeyCombination> strokes;
    for (const QString& name : keys.split(u' '))
        strokes.push_back(keyNamed(name));
    pause();
    act([=, this] {
        for (const QKeyCombination key : strokes)
            sendKey(key.key(), key.keyboardModifiers(), key.key() == Qt::Key_Space ? " " : "");
    });
}

void ScreenDriver::type(const QString& text)
{
    for (const QChar character : text) {
        pause();
        act([=, this] { sendKey(character.toUpper().unicode(), {}, character); });
    }
}

void ScreenDriver::fillIn(const QStringList& values)
{
    for (const QString& value : values) {
        type(value);
        press("Tab");
    }
}

void ScreenDriver::paste(const QString& text)
{
    act([text] { QApplication::clipboard()->setText(text); });
    press("Ctrl+V");
}

void ScreenDriver::clickAt(const std::function<Spot()>& where, Qt::MouseButton button, int clicks)
{
    QPointer<QWindow> window;
    QPoint point;
    act([&] {
        if (const auto [widget, inside] = where(); widget && widget->isVisible()) {
            window = widget->window()->windowHandle();
            point = widget->mapTo(widget->window(), inside);
        }
    });
    ASSERT_TRUE(window) << "there is no such thing to click";
    // Only the clicks of one call are close enough in time to be a double click.
    m_timestamp += 10'000;
    pause();
    const auto send = [&](QEvent::Type type) {
        act([=, time = static_cast<int>(++m_timestamp)] {
            if (window)
                qt_handleMouseEvent(window, point, window->mapToGlobal(point),
                                    type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                                    type == QEvent::MouseMove ? Qt::NoButton : button, type, {}, time);
        });
    };
    send(QEvent::MouseMove);
    for (int click = 0; click < clicks; ++click) {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
    }
}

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

void ScreenDriver::clickCell(int row, int column)
{
    clickAt([&] { return cellOf(gridOf(*m_window), row, column); });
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
    clickAt([&] { return entryOf(m_window->menuBar(), menu); });
    chooseEntry(entry);
}

void ScreenDriver::chooseEntry(const QString& entry)
{
    clickAt([&] { return entryOf(qobject_cast<QMenu*>(QApplication::activePopupWidget()), entry); });
}

QString ScreenDriver::answer(const QString& button)
{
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
        return window.focusWidget() ? window.focusWidget()->objectName() : QString{};
    });
}

QString ScreenDriver::text(const QString& control)
{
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
            if (field->isVisible() && field->hasSelectedText())
                names << field->objectName();
        }
        return names;
    });
}

bool ScreenDriver::isShown(const QString& control)
{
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
    return inspect([](MainWindow&) { return openBox() ? openBox()->text() : QString{}; });
}

QString ScreenDriver::boxTitle()
{
    return inspect([](MainWindow&) { return openBox() ? openBox()->windowTitle() : QString{}; });
}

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

QStringList ScreenDriver::cutControls(bool mayScroll)
{
    return inspect([mayScroll](MainWindow& window) {
        QStringList cut;
        for (const Form* form : window.forms()) {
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

QStringList ScreenDriver::rows()
{
    return inspect([](MainWindow& window) {
        QStringList lines;
        const Grid* grid = gridOf(window);
        for (int row = 0; grid && row < grid->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                cells << grid->model()->index(row, column).data().toString();
            lines << cells.join(u'|');
        }
        return lines;
    });
}

int ScreenDriver::currentRow()
{
    return inspect([](MainWindow& window) {
        const Grid* grid = gridOf(window);
        if (!grid)
            return -1;
        // The user sees the current row by the mark in the margin, the highlight and the editor.
        std::set<int> shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row) {
            if (!grid->model()->headerData(row, Qt::Vertical).toString().isEmpty())
                shown.insert(row);
        }
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
            shown.insert(index.row());
        for (const QWidget* editor : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (editor->isVisible())
                shown.insert(grid->indexAt(editor->geometry().center()).row());
        }
        if (shown.size() > 1)
            ADD_FAILURE() << "the mark, the highlight and the editor are on different rows";
        return shown.empty() ? -1 : *shown.begin();
    });
}

} // namespace vardel::test
