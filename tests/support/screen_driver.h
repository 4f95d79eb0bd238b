#pragma once

#include "platform/forms/window/main_window.h"

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace vardel::test {

/// Runs Qt on this thread and `user` on a second one, and gives its result. A modal screen does not return
/// until it is closed, so whoever works it cannot share its thread.
int playUser(int argc, char** argv, int (*user)());

/// Plays the user in front of a main window. Keys and clicks enter where the window system's would, and
/// each step returns when the program is waiting for the user again. Controls are found by object name
/// on the active form.
class ScreenDriver {
public:
    ScreenDriver();
    /// Ends the program as the system would, if it is still running.
    ~ScreenDriver();
    Q_DISABLE_COPY_MOVE(ScreenDriver)

    /// Starts a program on the window's thread and returns when it first waits for the user.
    void open(Command program);
    bool hasReturned() const;
    /// Asks the program to end, as the system does at log-off.
    void requestEnd();

    /// Keys parted by blanks, as in "Tab Shift+Tab Ctrl+End Alt+C". The user takes his time before each,
    /// as he does before each character typed and each click.
    void press(const QString& keys);
    /// Keys pressed as a fast typist or a double tap presses them: all given before the program deals
    /// with the first. A name of one character types that character.
    void pressWithoutPause(const QString& keys);
    void type(const QString& text);
    /// Types a value over the field's content and presses Tab, for each value.
    void fillIn(const QStringList& values);
    void paste(const QString& text);
    void click(const QString& control, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(const QString& control);
    void clickCell(int row, int column, Qt::MouseButton button = Qt::LeftButton);
    void doubleClickCell(int row, int column);
    void clickHeader(int column, Qt::MouseButton button = Qt::LeftButton);
    void scrollGridToEnd();
    /// Clicks a menu of the menu bar and then one of its entries.
    void chooseMenu(const QString& menu, const QString& entry);
    /// Clicks an entry of the pop-up menu that is open.
    void chooseEntry(const QString& entry);
    /// Clicks a button of the open box and gives the box's text.
    QString answer(const QString& button = "Aceptar");

    /// The class name of the active form; empty when none is open.
    QString form();
    QString focus();
    QString text(const QString& control);
    /// The fields of the active form that show a selected text.
    QStringList selected();
    bool isShown(const QString& control);
    bool isEnabled(const QString& control);
    QString mode();
    QString messageLine();
    /// The text of the open box; empty when there is none.
    QString box();
    QString boxTitle();
    /// Puts the main window on the screen of that size, which it fills. False when there is no such screen,
    /// as on a real display.
    bool useScreen(QSize size);
    /// Every control of the open forms and windows that is not wholly on the screen, or that is squeezed
    /// below its size. With `mayScroll`, a control that the scroll bars of its form can bring into view is
    /// on the screen.
    QStringList cutControls(bool mayScroll = false);

    /// What a desktop does to the program's windows, as its window manager does it: each returns when the
    /// window is back as the user left it, or the test has failed. With `box`, the box or dialog in front
    /// is minimised, which the desktop does to the whole program.
    void minimiseAndRestore(bool box = false);
    /// False where the desktop refused.
    bool minimise(bool box = false);
    /// As the user brings the program back from the task bar.
    void restoreFromTaskBar();
    bool isMinimised();
    void maximiseAndRestore();
    /// Gives the main window that size, taking it out of its maximised state; `restoreWindow` puts it back.
    void resizeWindow(QSize size);
    void restoreWindow();
    /// The close box that the desktop draws on the box or dialog in front.
    void closeFromDesktop();
    /// What the user finds on the screen in front: the form, its mode, where the focus is, every field's
    /// text, the grid's rows and the box that is open. With `measures`, also the widths of the grid's
    /// columns and the form's size, which follow the window's.
    QStringList appearance(bool measures = false);

    /// The grid's rows as they are shown, with "|" between the cells.
    QStringList rows();
    /// The row marked in the margin. The test fails when the highlight or the editor is on another.
    int currentRow();

    /// Runs `look` on the window's thread and gives its result.
    template <typename Look>
    auto inspect(Look look)
    {
        std::optional<decltype(look(*m_window))> result;
        act([&] { result = look(*m_window); });
        return *result;
    }
    /// Runs a step on the window's thread and returns when the program waits for the user again.
    void act(Command step);

    // For steps and looks: these run on the window's thread.
    QWidget* find(const QString& control) const;
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) const;
    /// Clicks the point that `where` gives; a null widget makes the test fail.
    void clickAt(const std::function<std::pair<QWidget*, QPoint>()>& where,
                 Qt::MouseButton button = Qt::LeftButton, int clicks = 1);

private:
    void setUp();
    /// Lets the time that a person needs to look pass on the program's input clock.
    static void pause();
    static QKeyCombination keyNamed(const QString& name);
    void setMaximised(bool maximised);
    /// Waits, off the window's thread, until `done` holds on it.
    bool waitFor(const std::function<bool(MainWindow&)>& done);

    MainWindow* m_window = nullptr;
    /// Whether the main window was maximised before `resizeWindow`, and its place when it is not.
    std::optional<std::pair<bool, QRect>> m_placeBeforeResize;
    std::atomic<bool> m_running = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    enum class Step { Posted, Begun, Settled } m_step = Step::Settled;
    QMetaObject::Connection m_idleWatch;
    /// Qt remembers the last click from one test to the next, so time must not start again.
    static inline ulong m_timestamp = 0;
    /// The time that the pauses add to the input clock's.
    static inline std::atomic<qint64> m_pauses = 0;
};

} // namespace vardel::test
