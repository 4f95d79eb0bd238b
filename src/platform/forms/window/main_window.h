#pragma once

#include "platform/forms/window/input_queue.h"
#include "platform/host/messages.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <vector>

class QLabel;

namespace vardel {

class Desktop;
class Form;

/// The program's one window: menu bar, status bar, and the stack of modal forms.
/// While it lives it is also the program's `messages()`.
class MainWindow : public QMainWindow, public Messages {
public:
    MainWindow();
    ~MainWindow() override;

    /// Raises an Error when the program has no main window.
    static MainWindow& current();

    Desktop& desktop() { return *m_desktop; }
    InputQueue& input() { return m_input; }

    /// The open forms; the last is the active one.
    const std::vector<Form*>& forms() const { return m_forms; }
    void push(Form& form);
    void pop();

    void maximise(const QString& backgroundPicture);
    /// An empty text hides the mode panel.
    void showMode(const QString& mode);
    QString messageLine() const;

    void setHelpFile(const QString& file) { m_helpFile = file; }
    /// Topic 0 is the contents. Without a help file nothing happens.
    void showHelp(int topic);

    /// What a right click on a column header of any grid runs.
    Command gridMenu;

    /// Has every open form closed as by its close box, the innermost first.
    void requestEnd();
    /// Throws ProgramEnd when the end has been requested.
    void endIfRequested() const;

    using QMainWindow::show;
    Answer show(const MessageBox& box) override;
    void status(const QString& text) override;
    void passingNote(const QString& text) override;
    void keepResponsive() override;
    bool cancelRequested() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Desktop* m_desktop;
    QLabel* m_messageLine;
    QLabel* m_modePanel;
    InputQueue m_input;
    std::vector<Form*> m_forms;
    /// For each open form, the message line as it was when the form covered the one beneath.
    std::vector<QString> m_coveredMessages;
    QString m_helpFile;
    QElapsedTimer m_sinceRepaint;
    MessagesInUse m_inUse{*this};
    /// Whether the first exposure of the window waits to be painted after the events that came with it, and
    /// whether that paint is on its way.
    enum class FirstPaint { NotYet, Deferred, Queued, Done };
    FirstPaint m_firstPaint = FirstPaint::NotYet;
    bool m_passingExposure = false;
};

} // namespace vardel
